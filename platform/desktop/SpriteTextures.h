#pragma once
// SpriteTextures: each sprite's picture as a texture of one SDL renderer, with its pixels kept for
// CPU composition (masks). A sprite with an image file is read through SDL2_image; one without (or
// whose file cannot be read) becomes its placeholder: a flat rounded rectangle in its placeholder
// colour with its name as a small label.

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {
class Sprite;
}

namespace Platform {

class Fonts;

class SpriteTextures {
public:
    struct Picture {
        // ARGB8888, straight alpha, rows from the top.
        SDL_Surface* pixels = nullptr;
        SDL_Texture* texture = nullptr;
        bool placeholder = false;
    };

    SpriteTextures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Made on first use; null only when memory ran out.
    const Picture* Get(const Engine::Sprite& sprite);

    // A placeholder's pixels: its size follows the sprite's pixel size, kept within bounds that leave
    // the label readable.
    static SDL_Surface* MakePlaceholder(const Engine::Sprite& sprite, Fonts& fonts);

private:
    struct Entry {
        // The sprite's resource path: a sprite of another asset database may reuse the address.
        std::string path;
        Picture picture;
    };
    void Release(Picture& picture);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<const Engine::Sprite*, Entry> entries_;
};

}  // namespace Platform
