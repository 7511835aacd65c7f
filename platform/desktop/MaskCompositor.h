#pragma once
// MaskCompositor: sprites limited by sprite masks. For each such sprite it composes, on the CPU, the
// sprite's own pixels with their alpha cleared wherever the masks say it does not show (inside the
// union of the active masks' shapes for VisibleInsideMask, outside it for VisibleOutsideMask). The
// result is a texture in the sprite's own pixel space, drawn exactly as the plain sprite would be; it
// is composed again only when the sprite, its pose, or a mask's sprite, cutoff or pose changed.
//
// A sprite covered by a scratch surface is composed the same way through the surface's cells: its
// pixels keep their alpha where the cell under them is whole and lose it where it is erased. That
// composite is made again only when the mask's cells changed.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/desktop/CompositeTexture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {
class ScratchMask;
class SpriteMask;
class SpriteRenderer;
}  // namespace Engine

namespace Platform {

class SpriteTextures;

class MaskCompositor {
public:
    // Where the sprite's picture lies in the sprite's local space.
    struct Placement {
        float left, right, bottom, top;
        bool flipX, flipY;
    };

    MaskCompositor(SDL_Renderer* renderer, SpriteTextures& pictures)
        : renderer_(renderer), pictures_(pictures) {}

    // The masked picture of `sprite` (whose picture is `source`); null when there is nothing to show.
    SDL_Texture* Compose(const Engine::SpriteRenderer& sprite, const SDL_Surface& source,
                         const Placement& placement, std::span<const Engine::SpriteMask* const> masks);
    // The picture of `sprite` shown only where the cells of `mask` (laid over the picture's own
    // pixels, so a mirrored sprite carries its mask mirrored) are whole.
    SDL_Texture* ComposeSurface(const Engine::SpriteRenderer& sprite, const SDL_Surface& source,
                                const Engine::ScratchMask& mask);
    void EndFrame();
    // Compositions since the start (tests and benchmarks read it).
    uint64_t Compositions() const { return compositions_; }

private:
    struct Entry {
        uint64_t signature = 0;
        CompositeTexture texture;
        uint64_t lastFrame = 0;
    };
    void Fill(Entry& entry, const Engine::SpriteRenderer& sprite, const SDL_Surface& source,
              const Placement& placement, std::span<const Engine::SpriteMask* const> masks);
    void FillSurface(Entry& entry, const SDL_Surface& source, const Engine::ScratchMask& mask);

    SDL_Renderer* renderer_;
    SpriteTextures& pictures_;
    std::unordered_map<const Engine::SpriteRenderer*, Entry> entries_;
    // The mask column under each texel column, reused.
    std::vector<int> cellColumns_;
    uint64_t frame_ = 1;
    uint64_t compositions_ = 0;
};

}  // namespace Platform
