#pragma once
// TextTextures: rendered strings as textures of one SDL renderer. A UI text keeps its texture until its
// string, size, wrap width or alignment changes (its colour tints the texture when drawn, so a colour
// change costs nothing); other strings (labels, overlays) are found by their content. Textures not
// drawn for a while are dropped. An outlined look has a second texture, the outline: the text's
// coverage grown by the outline's width on every side, drawn under the text in its own colour.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiText.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

class Fonts;

struct TextLook {
    int pixels = 24;
    bool bold = false;
    // 0: lines break only at line breaks.
    int wrapPixels = 0;
    Engine::TextAlign align = Engine::TextAlign::Center;
    // The outline's width in pixels; 0: none.
    int outline = 0;
    // In the plain typeface (Fonts), not the game's.
    bool plain = false;
    bool operator==(const TextLook&) const = default;
};

class TextTextures {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // The outline, `outline` pixels larger than the text on every side; null without one.
        SDL_Texture* outlineTexture = nullptr;
        int outline = 0;
    };

    TextTextures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The texture of `owner`'s text (a UI text component).
    Texture ForOwner(const void* owner, std::string_view text, const TextLook& look);
    // The texture of a string drawn by the renderer itself.
    Texture ForString(std::string_view text, const TextLook& look);
    // Ends a frame: drops what has not been drawn for a while.
    void EndFrame();
    size_t Count() const { return owned_.size() + strings_.size(); }
    // Textures made since the start (tests and benchmarks read it).
    uint64_t Renders() const { return renders_; }

private:
    struct Entry {
        const void* owner = nullptr;
        std::string text;
        TextLook look;
        Texture texture;
        uint64_t lastFrame = 0;
    };
    void Make(Entry& entry);
    static void Release(Texture& texture);
    void Drop(std::vector<Entry>& list, size_t index);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::vector<Entry> owned_;
    std::unordered_map<const void*, size_t> ownedIndex_;
    std::vector<Entry> strings_;
    uint64_t frame_ = 1;
    uint64_t renders_ = 0;
};

}  // namespace Platform
