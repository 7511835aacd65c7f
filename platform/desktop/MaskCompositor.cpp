/*
 * Cuts sprite pictures by masks on the CPU and keeps one finished texture per sprite. A compose
 * call hashes what its result depends on and refills the sprite's entry only when that hash or the
 * picture's size differs from the stored one. A fill copies the source texels, clears the alpha of
 * the hidden ones and marks the texture changed. Both compose paths share the same entries, keyed
 * by the sprite's address, and both stamp the current frame number. EndFrame reads those stamps to
 * drop entries no longer drawn, so it belongs after a frame's compose calls.
 */
#include "platform/desktop/MaskCompositor.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/surface/ScratchMask.h"
#include "platform/desktop/SpriteTextures.h"

namespace Platform {
namespace {

// Frames a composite survives without being drawn.
constexpr uint64_t kKeepMaskFrames = 90;

// Folds bytes into 64 bits in the FNV-1a manner: xor a byte in, then multiply. The order of Add
// calls matters, so swapping two values changes the result.
class SignatureHash {
public:
    // Hashes the raw bytes, so a pointer counts by its address and not by what it points to. T
    // must be trivially copyable and free of padding, since stray padding bytes would make equal
    // values hash differently.
    template <typename T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes)
            hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    // Copies the six coefficients into a plain array, so nothing but them can reach the hash.
    void AddPose(const Engine::Affine2D& m) {
        const float values[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
        Add(values);
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 1469598103934665603ull;
};

// Maps the composite's texel (i, j) to a pixel position of one mask's picture: affine in i and j.
struct MaskSampler {
    const SDL_Surface* pixels;
    // The base is where texel (0, 0) lands in the mask's picture; the i pair is the step per
    // column and the j pair the step per row.
    float baseX, baseY, iX, iY, jX, jY;
    uint32_t cutoff;

    bool Covers(int i, int j) const {
        const float fi = static_cast<float>(i), fj = static_cast<float>(j);
        const float x = baseX + fi * iX + fj * jX;
        const float y = baseY + fi * iY + fj * jY;
        // The test is written as a negated "inside", so a NaN position also counts as not covered.
        // It must come before the casts to int, which index the pixels.
        if (!(x >= 0 && y >= 0 && x < static_cast<float>(pixels->w) && y < static_cast<float>(pixels->h)))
            return false;
        // The pitch is in bytes, so the row is found on a byte pointer before it is read as 32-bit
        // texels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                            static_cast<int>(y) * pixels->pitch);
        // Alpha is the top byte and must exceed the cutoff: an alphaCutoff of 0.5 is stored as
        // 127, so alpha 128 covers and 127 does not. At 1.0 (255) no texel covers.
        return (row[static_cast<int>(x)] >> 24) > cutoff;
    }
};

}  // namespace

SDL_Texture* MaskCompositor::Compose(const Engine::SpriteRenderer& sprite, const SDL_Surface& source,
                                     const Placement& placement,
                                     std::span<const Engine::SpriteMask* const> masks) {
    SignatureHash h;
    h.Add(sprite.sprite);
    h.Add(&source);
    const float extent[4] = {placement.left, placement.right, placement.bottom, placement.top};
    h.Add(extent);
    h.Add(placement.flipX);
    h.Add(placement.flipY);
    h.Add(sprite.maskInteraction);
    h.AddPose(sprite.GetTransform().LocalToWorld());
    // Masks are hashed in the order given, so a new order alone causes a refill. Anything new that
    // Fill reads from a mask must be added here, or the old composite stays on screen.
    for (const Engine::SpriteMask* m : masks) {
        h.Add(m);
        h.Add(m->sprite);
        h.Add(m->alphaCutoff);
        h.AddPose(m->GetTransform().LocalToWorld());
    }
    Entry& entry = entries_[&sprite];
    // Stamped even when the composite is reused; otherwise a sprite that never changes would be
    // dropped while still drawn.
    entry.lastFrame = frame_;
    // The source is hashed by address only, so the size check also catches a picture of another
    // size at the same address.
    if (entry.signature != h.Value() || entry.texture.Width() != source.w ||
        entry.texture.Height() != source.h) {
        entry.signature = h.Value();
        Fill(entry, sprite, source, placement, masks);
    }
    return entry.texture.Texture(renderer_);
}

void MaskCompositor::Fill(Entry& entry, const Engine::SpriteRenderer& sprite, const SDL_Surface& source,
                          const Placement& placement, std::span<const Engine::SpriteMask* const> masks) {
    ++compositions_;
    const int width = source.w, height = source.h;
    if (!entry.texture.Resize(width, height)) return;

    // Texel (i, j) to the sprite's local space, then to the world.
    const Engine::Affine2D& pose = sprite.GetTransform().LocalToWorld();
    // Samples the texel's centre: with 4 columns from left -1 to right 1, column 0 lies at -0.75.
    // Row 0 is the top row, hence the subtraction for y. A flip mirrors about the local origin,
    // before the pose is applied.
    const auto texelToWorld = [&](float i, float j) {
        float x =
            placement.left + (i + 0.5f) / static_cast<float>(width) * (placement.right - placement.left);
        float y =
            placement.top - (j + 0.5f) / static_cast<float>(height) * (placement.top - placement.bottom);
        if (placement.flipX) x = -x;
        if (placement.flipY) y = -y;
        return pose.TransformPoint({x, y, 0});
    };

    // At most 16 masks take part; the loop passes over the rest. Masks without a sprite or loaded
    // pixels take no slot.
    MaskSampler samplers[16];
    size_t samplerCount = 0;
    for (const Engine::SpriteMask* m : masks) {
        if (!m->sprite || samplerCount == std::size(samplers)) continue;
        const SpriteTextures::Picture* picture = pictures_.Get(*m->sprite);
        if (!picture || !picture->pixels) continue;
        const Engine::Affine2D toMask = m->GetTransform().LocalToWorld().Inverse();
        const Engine::Vector2 size = m->sprite->WorldSize();
        const Engine::Vector2 pivot = m->sprite->pivot;
        const auto maskPixel = [&](float i, float j) {
            const Engine::Vector3 local = toMask.TransformPoint(texelToWorld(i, j));
            const float u = local.x / size.x + pivot.x;
            const float v = local.y / size.y + pivot.y;
            return Engine::Vector2{u * static_cast<float>(picture->pixels->w),
                                   (1 - v) * static_cast<float>(picture->pixels->h)};
        };
        // The whole mapping is affine, so three sampled points give the base and both steps, and
        // the texel loop needs no matrix work. With base x 10 and 10.5 one column on, column 6
        // reads x = 13.
        const Engine::Vector2 base = maskPixel(0, 0), alongI = maskPixel(1, 0), alongJ = maskPixel(0, 1);
        samplers[samplerCount++] = {picture->pixels,
                                    base.x,
                                    base.y,
                                    alongI.x - base.x,
                                    alongI.y - base.y,
                                    alongJ.x - base.x,
                                    alongJ.y - base.y,
                                    static_cast<uint32_t>(std::clamp(m->alphaCutoff, 0.0f, 1.0f) * 255)};
    }

    // With no usable mask every texel counts as outside: VisibleInsideMask then hides the whole
    // sprite, and the other mode shows all of it.
    const bool showInside = sprite.maskInteraction == Engine::MaskInteraction::VisibleInsideMask;
    for (int j = 0; j < height; ++j) {
        const auto* in =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) + j * source.pitch);
        uint32_t* out = entry.texture.Row(j);
        for (int i = 0; i < width; ++i) {
            bool inside = false;
            // Stops at the first mask that covers the texel, which makes the shape the union of
            // the masks.
            for (size_t s = 0; s < samplerCount && !inside; ++s)
                inside = samplers[s].Covers(i, j);
            out[i] = inside == showInside ? in[i] : (in[i] & 0x00ffffffu);
        }
    }
    entry.texture.MarkChanged();
}

// The version stands in for the cells' contents, so any edit to the mask must change it to be seen
// here. No pose is hashed, because the cells lie over the picture's own texels and move with it.
SDL_Texture* MaskCompositor::ComposeSurface(const Engine::SpriteRenderer& sprite, const SDL_Surface& source,
                                            const Engine::ScratchMask& mask) {
    SignatureHash h;
    h.Add(sprite.sprite);
    h.Add(&source);
    h.Add(&mask);
    h.Add(mask.Version());
    Entry& entry = entries_[&sprite];
    entry.lastFrame = frame_;
    if (entry.signature != h.Value() || entry.texture.Width() != source.w ||
        entry.texture.Height() != source.h) {
        entry.signature = h.Value();
        FillSurface(entry, source, mask);
    }
    return entry.texture.Texture(renderer_);
}

void MaskCompositor::FillSurface(Entry& entry, const SDL_Surface& source, const Engine::ScratchMask& mask) {
    ++compositions_;
    const int width = source.w, height = source.h;
    if (!entry.texture.Resize(width, height) || mask.CellCount() == 0) return;
    // The cell under each texel's centre; texel rows run from the top, mask rows from the bottom.
    const int64_t cellsX = mask.Width(), cellsY = mask.Height();
    cellColumns_.resize(static_cast<size_t>(width));
    // Whole-number form of (i + 0.5) * cells / width: 4 texels over 2 cells give columns 0, 0, 1,
    // 1. The result stays below the cell count, and 64-bit products keep large sizes from
    // overflowing.
    for (int i = 0; i < width; ++i)
        cellColumns_[static_cast<size_t>(i)] =
            static_cast<int>((2 * int64_t{i} + 1) * cellsX / (2 * int64_t{width}));
    for (int j = 0; j < height; ++j) {
        const int64_t fromBottom = height - 1 - j;
        const uint8_t* cells =
            mask.Row(static_cast<int>((2 * fromBottom + 1) * cellsY / (2 * int64_t{height})));
        const auto* in =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) + j * source.pitch);
        uint32_t* out = entry.texture.Row(j);
        for (int i = 0; i < width; ++i)
            out[i] = cells[cellColumns_[static_cast<size_t>(i)]] ? (in[i] & 0x00ffffffu) : in[i];
    }
    entry.texture.MarkChanged();
}

// An entry drawn in frame 10 is dropped at the end of frame 101, when the difference of 91 first
// exceeds the limit. The stamp is never ahead of the counter, so the unsigned subtraction cannot
// wrap.
void MaskCompositor::EndFrame() {
    std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.lastFrame > kKeepMaskFrames; });
    ++frame_;
}

}  // namespace Platform
