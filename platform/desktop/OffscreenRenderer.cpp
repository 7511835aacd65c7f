/*
 * Runs the shared Renderer on an SDL software renderer whose target is a plain memory surface.
 * Create builds the chain from libraries to surface to SDL renderer to Renderer, and the
 * destructor takes it down in reverse. Draw leaves a finished frame in the surface, which PixelAt
 * and SavePng then read.
 */
#include "platform/desktop/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/World.h"
#include "engine/input/PointerRouter.h"
#include "engine/runtime/Runtime.h"
#include "platform/desktop/OverlayPainter.h"
#include "platform/overlay/OverlaySurfaces.h"

namespace Platform {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height,
                                                             const RendererOptions& options,
                                                             std::string& problem) {
    // Each piece is stored in r as soon as it exists, so an early return lets the destructor
    // release just what was made.
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    if (!r->libraries_.Open(0, problem)) return nullptr;
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (r->surface_) r->sdl_ = SDL_CreateSoftwareRenderer(r->surface_);
    // Still null when the surface itself failed, so this one check covers both steps.
    if (!r->sdl_) {
        problem = std::string("cannot draw into memory: ") + SDL_GetError();
        return nullptr;
    }
    r->renderer_ = Renderer::Create(r->sdl_, options, problem);
    if (!r->renderer_) return nullptr;
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    // The Renderer goes first, while the SDL renderer it draws with is alive; the surface goes
    // last, because the software renderer draws into it.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Overlay surfaces are painted after the world so that they lie on top. Presenting flushes SDL's
// queued drawing into the surface, so the pixels are complete once this returns.
void OffscreenRenderer::Draw(Engine::Runtime& runtime) {
    renderer_->DrawWorld(runtime.GetWorld(), &runtime.Overlay(), runtime.Pointer().PressedButton());
    OverlayPainter::Draw(OverlaySurfaces::Of(runtime), *renderer_);
    SDL_RenderPresent(sdl_);
    renderer_->EndFrame();
}

// Outside the picture the answer is 0, which cannot be told apart from a fully transparent black
// pixel.
uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                        y * surface_->pitch);
    return row[x];
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file, std::string& problem) const {
    return SavePng(*surface_, file, problem);
}

bool OffscreenRenderer::SavePng(SDL_Surface& picture, const std::filesystem::path& file,
                                std::string& problem) {
    if (IMG_SavePNG(&picture, file.string().c_str()) == 0) return true;
    problem = "cannot write '" + file.string() + "': " + IMG_GetError();
    return false;
}

}  // namespace Platform
