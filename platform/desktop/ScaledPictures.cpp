/*
 * Keeps scaled, mirrored or sliced copies of source surfaces as textures, so that drawing them is
 * plain copying. Get finds an entry by source address, size, flips and cuts, and has Make build it
 * on a miss; Draw copies the result to the renderer. EndFrame advances the frame counter that Get
 * stamps entries with and releases those not asked for lately. A pointer from Get holds only until
 * the next Get or EndFrame, since both can move or reuse entries.
 */
#include "platform/desktop/ScaledPictures.h"

#include <algorithm>

namespace Platform {
namespace {

// Frames a prepared size survives without being drawn.
constexpr uint64_t kKeepSizeFrames = 90;

uint32_t* PixelRow(SDL_Surface& s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + y * s.pitch);
}
const uint32_t* PixelRow(const SDL_Surface& s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
}

bool Opaque(uint32_t argb) {
    return (argb >> 24) == 0xff;
}

}  // namespace

ScaledPictures::~ScaledPictures() {
    for (Entry& e : entries_)
        Release(e);
}

void ScaledPictures::Release(Entry& entry) {
    if (entry.prepared.blended) SDL_DestroyTexture(entry.prepared.blended);
    if (entry.prepared.opaque) SDL_DestroyTexture(entry.prepared.opaque);
    entry.prepared = {};
}

// Finds the rectangle from one opaque run per row. Take a 5 x 3 picture with the runs [1,4), [0,5)
// and [2,3): the middle row alone gives 5 pixels, rows 0 and 1 share [1,4) for 6, and all three
// share only [2,3) for 3, so the result is {1, 0, 3, 2}. A centre pixel that is not opaque means
// no core at all.
SDL_Rect ScaledPictures::OpaqueCore(const SDL_Surface& picture) {
    const int w = picture.w, h = picture.h;
    const int cx = w / 2, cy = h / 2;
    if (w <= 0 || h <= 0 || !Opaque(PixelRow(picture, cy)[cx])) return {0, 0, 0, 0};
    // Each row's opaque run through the centre column, then the tallest-times-widest band of rows.
    std::vector<int> left(static_cast<size_t>(h)), right(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = PixelRow(picture, y);
        // A row that is not opaque at the centre column keeps l == r, an empty run that stops any
        // band reaching it.
        int l = cx, r = cx;
        if (Opaque(row[cx])) {
            while (l > 0 && Opaque(row[l - 1]))
                --l;
            r = cx + 1;
            while (r < w && Opaque(row[r]))
                ++r;
        }
        left[static_cast<size_t>(y)] = l;
        right[static_cast<size_t>(y)] = r;
    }
    SDL_Rect best{0, 0, 0, 0};
    long bestArea = 0;
    int topLeft = 0, topRight = w;
    // Both loops start at the centre row, so every band tried contains it. Adding a row can only
    // narrow the shared run, so once it is empty no taller band can work and the loop stops.
    for (int top = cy; top >= 0; --top) {
        topLeft = std::max(topLeft, left[static_cast<size_t>(top)]);
        topRight = std::min(topRight, right[static_cast<size_t>(top)]);
        if (topRight <= topLeft) break;
        int l = topLeft, r = topRight;
        for (int bottom = cy; bottom < h; ++bottom) {
            l = std::max(l, left[static_cast<size_t>(bottom)]);
            r = std::min(r, right[static_cast<size_t>(bottom)]);
            if (r <= l) break;
            const long area = static_cast<long>(r - l) * (bottom + 1 - top);
            if (area > bestArea) {
                bestArea = area;
                best = {l, top, r - l, bottom + 1 - top};
            }
        }
    }
    return best;
}

void ScaledPictures::Compose(SDL_Surface& source, const Slicing& slicing, SDL_Surface& into) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            SDL_Rect from{slicing.sourceX[column], slicing.sourceY[row],
                          slicing.sourceX[column + 1] - slicing.sourceX[column],
                          slicing.sourceY[row + 1] - slicing.sourceY[row]};
            SDL_Rect to{slicing.drawnX[column], slicing.drawnY[row],
                        slicing.drawnX[column + 1] - slicing.drawnX[column],
                        slicing.drawnY[row + 1] - slicing.drawnY[row]};
            // Cuts may coincide, for example when a picture has no left border; such a part has
            // nothing to copy.
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            // Parts that keep their size, as corners usually do, are copied pixel for pixel
            // instead of being filtered.
            if (from.w == to.w && from.h == to.h)
                SDL_BlitSurface(&source, &from, &into, &to);
            else
                SDL_SoftStretchLinear(&source, &from, &into, &to);
        }
}

bool ScaledPictures::Make(Entry& entry, SDL_Surface& source) {
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled) return false;
    SDL_BlendMode sourceBlend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(&source, &sourceBlend);
    // With blending off, the source's alpha is copied as it is instead of being blended onto the
    // empty surface. The surface belongs to the caller, so its own mode is put back afterwards.
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    if (!(entry.slicing == Slicing{}))
        Compose(source, entry.slicing, *scaled);
    else if (source.w == entry.width && source.h == entry.height)
        SDL_BlitSurface(&source, nullptr, scaled, nullptr);
    else
        SDL_SoftStretchLinear(&source, nullptr, scaled, nullptr);
    SDL_SetSurfaceBlendMode(&source, sourceBlend);
    // Mirroring comes after scaling and slicing, so the drawn cuts are given for the picture
    // before it is flipped. With a width of 4 and flipX, output pixel 0 reads input pixel 3.
    if (entry.flipX || entry.flipY) {
        SDL_Surface* mirrored =
            SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!mirrored) {
            SDL_FreeSurface(scaled);
            return false;
        }
        for (int y = 0; y < entry.height; ++y) {
            const uint32_t* in = PixelRow(*scaled, entry.flipY ? entry.height - 1 - y : y);
            uint32_t* out = PixelRow(*mirrored, y);
            for (int x = 0; x < entry.width; ++x)
                out[x] = in[entry.flipX ? entry.width - 1 - x : x];
        }
        SDL_FreeSurface(scaled);
        scaled = mirrored;
    }
    Prepared& p = entry.prepared;
    p.width = entry.width;
    p.height = entry.height;
    p.blended = SDL_CreateTextureFromSurface(renderer_, scaled);
    if (p.blended) SDL_SetTextureBlendMode(p.blended, SDL_BLENDMODE_BLEND);
    p.core = OpaqueCore(*scaled);
    if (p.core.w > 0 && p.core.h > 0) {
        // RGB888 here also takes 32 bits a pixel, with the top byte unused, so the ARGB rows can
        // be uploaded without conversion.
        p.opaque = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, p.core.w,
                                     p.core.h);
        if (p.opaque) {
            const uint32_t* first = PixelRow(*scaled, p.core.y) + p.core.x;
            // The pitch is that of the whole scaled surface: it steps from one core row to the
            // next over the pixels outside the core.
            SDL_UpdateTexture(p.opaque, nullptr, first, scaled->pitch);
            SDL_SetTextureBlendMode(p.opaque, SDL_BLENDMODE_NONE);
        }
    }
    SDL_FreeSurface(scaled);
    // Only the blended texture is required. Without the opaque one, Draw blends the whole picture.
    return p.blended != nullptr;
}

const ScaledPictures::Prepared* ScaledPictures::Get(SDL_Surface& source, int width, int height, bool flipX,
                                                    bool flipY, const Slicing* slicing) {
    const Slicing cuts = slicing ? *slicing : Slicing{};
    Entry* oldest = nullptr;
    size_t sizes = 0;
    for (Entry& e : entries_) {
        if (e.source != &source || e.flipX != flipX || e.flipY != flipY) continue;
        if (e.width == width && e.height == height && e.slicing == cuts) {
            e.lastFrame = frame_;
            // An entry that could not be made stays listed and answers null here, so the work is
            // not tried again while it is kept.
            return e.prepared.blended ? &e.prepared : nullptr;
        }
        ++sizes;
        if (!oldest || e.lastFrame < oldest->lastFrame) oldest = &e;
    }
    Entry* entry = oldest;
    // The limit counts entries with the same source and the same flips. Once four are kept, a new
    // size or slicing takes the place of the one asked for longest ago, whose textures must be
    // released before the slot is overwritten.
    if (sizes >= kSizesPerPicture && entry) {
        Release(*entry);
    } else {
        entries_.push_back({});
        entry = &entries_.back();
    }
    *entry = {&source, width, height, flipX, flipY, cuts, {}, frame_};
    if (!Make(*entry, source)) return nullptr;
    return &entry->prepared;
}

// Covers the picture with the core and four strips that do not overlap, so no pixel is blended
// twice. For a 10 x 8 picture with the core {2, 1, 6, 5} the strips are 10 x 1 above, 10 x 2 below
// from y = 6, and 2 x 5 on the left and on the right, the latter from x = 8. Empty strips are
// skipped by the lambda.
void ScaledPictures::Draw(const Prepared& p, int x, int y) {
    const auto copy = [&](SDL_Texture* texture, int sx, int sy, int w, int h, int tx, int ty) {
        if (w <= 0 || h <= 0) return;
        const SDL_Rect from{sx, sy, w, h};
        const SDL_Rect to{x + tx, y + ty, w, h};
        SDL_RenderCopy(renderer_, texture, &from, &to);
    };
    if (!p.opaque) {
        copy(p.blended, 0, 0, p.width, p.height, 0, 0);
        return;
    }
    const SDL_Rect& c = p.core;
    copy(p.opaque, 0, 0, c.w, c.h, c.x, c.y);
    copy(p.blended, 0, 0, p.width, c.y, 0, 0);
    copy(p.blended, 0, c.y + c.h, p.width, p.height - c.y - c.h, 0, c.y + c.h);
    copy(p.blended, 0, c.y, c.x, c.h, 0, c.y);
    copy(p.blended, c.x + c.w, c.y, p.width - c.x - c.w, c.h, c.x + c.w, c.y);
}

void ScaledPictures::EndFrame() {
    // Going backwards, the last entry that fills a freed slot has already been checked.
    for (size_t i = entries_.size(); i-- > 0;) {
        // An entry last asked for in frame 10 survives the end of frame 100 and is released at the
        // end of frame 101.
        if (frame_ - entries_[i].lastFrame <= kKeepSizeFrames) continue;
        Release(entries_[i]);
        entries_[i] = entries_.back();
        entries_.pop_back();
    }
    ++frame_;
}

}  // namespace Platform
