/*
 * Works on RGBA pixels held as four bytes each, row after row without padding. Loading and saving
 * go through SDL surfaces: loading converts to this layout and copies the rows, while both PNG
 * writers share one helper that wraps the pixels without a copy. The rest is plain arithmetic on
 * the pixels: colouring the transparent ones, and measuring how far two images differ.
 */
#include "tools/SpriteGenerator/RgbaImage.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

namespace Tools {

// Gives fully transparent pixels a colour and leaves their alpha at 0, so that filtering or
// scaling does not mix a stray colour into the edges. Each ring reaches one pixel further out;
// what the rings do not reach gets the mean colour. With one visible pixel at the left of a row of
// five and rings = 2, columns 1 and 2 are filled by rings and 3 and 4 by the mean.
void RgbaImage::BleedEdges(int rings) {
    if (Empty()) return;
    // known: the pixel has a colour (opaque, or filled by an earlier ring).
    std::vector<uint8_t> known(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    double sum[3] = {0, 0, 0};
    size_t counted = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const uint8_t* p = Pixel(x, y);
            if (p[3] == 0) continue;
            known[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = 1;
            for (int c = 0; c < 3; ++c)
                sum[c] += p[c];
            ++counted;
        }
    // A wholly transparent image has no colour to spread and would make the mean divide by zero.
    if (counted == 0) return;
    std::vector<std::pair<int, int>> ring;
    for (int r = 0; r < rings; ++r) {
        ring.clear();
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                if (known[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)])
                    continue;
                int total[3] = {0, 0, 0};
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        if (!known[static_cast<size_t>(ny) * static_cast<size_t>(width_) +
                                   static_cast<size_t>(nx)])
                            continue;
                        const uint8_t* q = Pixel(nx, ny);
                        for (int c = 0; c < 3; ++c)
                            total[c] += q[c];
                        ++n;
                    }
                if (n == 0) continue;
                uint8_t* p = Pixel(x, y);
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint8_t>(total[c] / n);
                // Marked as known only after the whole scan. Marking it at once would let the next
                // pixel average this one, and colour would run right and down through the image in
                // a single ring.
                ring.emplace_back(x, y);
            }
        if (ring.empty()) break;
        for (auto [x, y] : ring)
            known[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = 1;
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (known[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)])
                continue;
            uint8_t* p = Pixel(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(sum[c] / static_cast<double>(counted));
        }
}

bool RgbaImage::ReadPng(const std::filesystem::path& file, std::string& problem) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        problem = file.string() + ": " + IMG_GetError();
        return false;
    }
    // Palette, grey and RGB files all end up in the one layout the class uses. This image is
    // replaced only after the conversion, so a failed load leaves it as it was.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        problem = file.string() + ": " + SDL_GetError();
        return false;
    }
    *this = RgbaImage(rgba->w, rgba->h);
    // Copied row by row because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4, Pixel(0, y));
    SDL_FreeSurface(rgba);
    return true;
}

namespace {

// The image must outlive the surface and keep its pixels where they are; freeing the surface does
// not free them.
SDL_Surface* SpriteToolSurfaceOf(const RgbaImage& image) {
    // The surface borrows the pixels; SDL_image only reads them.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Bytes().data()), image.Width(),
                                              image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

bool RgbaImage::WritePng(const std::filesystem::path& file, std::string& problem) const {
    SDL_Surface* surface = SpriteToolSurfaceOf(*this);
    if (!surface) {
        problem = file.string() + ": " + SDL_GetError();
        return false;
    }
    const int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        problem = file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool RgbaImage::EncodePng(std::string& bytes, std::string& problem) const {
    SDL_Surface* surface = SpriteToolSurfaceOf(*this);
    if (!surface) {
        problem = SDL_GetError();
        return false;
    }
    // SDL_RWFromMem writes into a block of fixed size and cannot grow it, so the room is set aside
    // before encoding.
    std::vector<uint8_t> buffer(Size(width_, height_) * 2 + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int result = out ? IMG_SavePNG_RW(surface, out, 0) : -1;
    // The write position is the length of the PNG. It has to be read before the close, which is
    // why the save is told (0) not to close the stream itself.
    const Sint64 written = out ? SDL_RWtell(out) : 0;
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (result != 0 || written <= 0) {
        problem = std::string("PNG encoding failed: ") + IMG_GetError();
        return false;
    }
    bytes.assign(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(written));
    return true;
}

RgbaImage::Difference RgbaImage::Compare(const RgbaImage& a, const RgbaImage& b) {
    Difference d;
    if (a.width_ != b.width_ || a.height_ != b.height_) {
        d.sizeDiffers = true;
        return d;
    }
    const size_t count = static_cast<size_t>(a.width_) * static_cast<size_t>(a.height_);
    if (count == 0) return d;
    double total = 0;
    size_t large = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = a.pixels_.data() + i * 4;
        const uint8_t* q = b.pixels_.data() + i * 4;
        int worst = std::abs(p[3] - q[3]);
        total += worst;
        for (int c = 0; c < 3; ++c) {
            // Colours are weighted by alpha, so a change of colour under alpha 0 counts as
            // nothing, and BleedEdges makes no difference here. At alpha 128, reds of 200 and 180
            // become 100 and 90, which is 10 apart.
            const int off = std::abs(p[c] * p[3] / 255 - q[c] * q[3] / 255);
            total += off;
            worst = std::max(worst, off);
        }
        // A pixel counts by its worst channel, alpha included: 24 is still small, 25 is large.
        if (worst > 24) ++large;
    }
    // The mean runs over four channels per pixel. If one pixel in 100 goes from opaque white to
    // transparent, the total is 4 * 255 = 1020, the mean 1020 / 400 = 2.55 and the large share
    // 0.01.
    d.meanAbsolute = total / static_cast<double>(count * 4);
    d.largeShare = static_cast<double>(large) / static_cast<double>(count);
    return d;
}

}  // namespace Tools
