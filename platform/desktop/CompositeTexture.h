#pragma once
// CompositeTexture: pixels composed on the CPU (a masked sprite, a revealed surface) and the texture
// that shows them. SDL's renderers only blend in their predefined ways, so anything finer is composed
// here; the texture is uploaded only after the pixels changed, so an unchanged composite costs
// nothing per frame. Pixels are ARGB8888 with straight alpha, rows from the top.

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Platform {

class CompositeTexture {
public:
    CompositeTexture() = default;
    ~CompositeTexture();
    CompositeTexture(CompositeTexture&& o) noexcept;
    CompositeTexture& operator=(CompositeTexture&& o) noexcept;
    CompositeTexture(const CompositeTexture&) = delete;
    CompositeTexture& operator=(const CompositeTexture&) = delete;

    // Keeps the pixels when the size is unchanged; false when memory ran out.
    bool Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t* Row(int y);
    // Call after writing pixels.
    void MarkChanged() { changed_ = true; }

    // The texture for this renderer, uploaded first when the pixels changed.
    SDL_Texture* Texture(SDL_Renderer* renderer);
    // Uploads since the start (tests and benchmarks read it).
    uint64_t Uploads() const { return uploads_; }

private:
    void Release();

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureRenderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool changed_ = true;
    uint64_t uploads_ = 0;
};

}  // namespace Platform
