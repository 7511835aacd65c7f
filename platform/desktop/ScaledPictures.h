#pragma once
// ScaledPictures: pictures prepared at the exact pixel size they are drawn at, for SDL's software
// renderer. That renderer stretches a picture on every draw and blends every pixel of it; a picture
// kept at its drawn size is copied without stretching, and its opaque middle (the largest upright
// rectangle around its centre where every pixel is opaque) is copied without blending, so only the
// edges around it are blended. A picture keeps a few sizes (an animated scale makes new ones as it
// goes); sizes not drawn for a while are released. A sliced picture (nine-slice) is prepared the same
// way: each of its nine parts stretched into its place, so the drawn picture has no seams.

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace Platform {

class ScaledPictures {
public:
    struct Prepared {
        // The whole picture at its drawn size, with alpha.
        SDL_Texture* blended = nullptr;
        // The opaque middle, without alpha; null when there is none.
        SDL_Texture* opaque = nullptr;
        SDL_Rect core{0, 0, 0, 0};
        int width = 0;
        int height = 0;
    };

    // Where a sliced picture is cut: the columns (left to right) and rows (top to bottom) of its nine
    // parts in the source's pixels and in the drawn picture's. All zero: not sliced.
    struct Slicing {
        int sourceX[4] = {0, 0, 0, 0}, sourceY[4] = {0, 0, 0, 0};
        int drawnX[4] = {0, 0, 0, 0}, drawnY[4] = {0, 0, 0, 0};
        bool operator==(const Slicing&) const = default;
    };

    explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // `source` (ARGB8888) at width x height, mirrored as asked, sliced when `slicing` is given (its
    // drawn columns and rows spanning width x height); null when it cannot be made.
    const Prepared* Get(SDL_Surface& source, int width, int height, bool flipX, bool flipY,
                        const Slicing* slicing = nullptr);
    // Copies a prepared picture with its top-left at (x, y): the middle without blending, the rest
    // blended.
    void Draw(const Prepared& picture, int x, int y);
    void EndFrame();
    size_t Count() const { return entries_.size(); }

    // The largest upright rectangle around the picture's centre whose pixels are all opaque.
    static SDL_Rect OpaqueCore(const SDL_Surface& picture);

private:
    struct Entry {
        const SDL_Surface* source;
        int width, height;
        bool flipX, flipY;
        Slicing slicing;
        Prepared prepared;
        uint64_t lastFrame;
    };
    static constexpr size_t kSizesPerPicture = 4;

    bool Make(Entry& entry, SDL_Surface& source);
    static void Compose(SDL_Surface& source, const Slicing& slicing, SDL_Surface& into);
    void Release(Entry& entry);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    uint64_t frame_ = 1;
};

}  // namespace Platform
