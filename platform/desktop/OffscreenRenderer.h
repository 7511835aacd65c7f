#pragma once
// OffscreenRenderer: the game drawn into memory with SDL's software renderer, as one picture of what
// the player sees (the world, its canvases and overlay GUI, then the overlay surfaces). It needs no
// display and no window: screenshots, tests and benchmarks draw through it with the same Renderer as
// the window.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop/Renderer.h"
#include "platform/desktop/SdlLibraries.h"

struct SDL_Surface;

namespace Engine {
class Runtime;
}

namespace Platform {

class OffscreenRenderer {
public:
    // A picture of width x height pixels (the game's screen size). Null with a message on failure.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height, const RendererOptions& options,
                                                     std::string& problem);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws one frame of the running game.
    void Draw(Engine::Runtime& runtime);
    // The picture (ARGB8888).
    SDL_Surface* Surface() const { return surface_; }
    // The pixel at (x, y) from the top-left, as 0xAARRGGBB.
    uint32_t PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& file, std::string& problem) const;
    // Any picture as a PNG file.
    static bool SavePng(SDL_Surface& picture, const std::filesystem::path& file, std::string& problem);
    Renderer& GetRenderer() { return *renderer_; }

private:
    OffscreenRenderer() = default;

    SdlLibraries libraries_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace Platform
