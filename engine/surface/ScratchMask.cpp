/*
 * Rasterises a round brush into rows of 0/1 bytes and keeps the erased count in step. Stroke is a
 * chain of Stamp calls, and Stamp turns each row of the disc into one span that it counts and
 * overwrites. Whatever writes cells must also adjust erased_ and raise version_; calls that change
 * no cell leave both alone, except Resize, which starts a new grid.
 */
#include "engine/surface/ScratchMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

void ScratchMask::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    erased_ = 0;
    ++version_;
}

size_t ScratchMask::Stamp(Vector2 centre, float radius, ScratchMode mode) {
    // Non-finite centres must stop here, because the bounds below are cast to int.
    if (cells_.empty() || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return 0;
    const float r = std::max(radius, 0.5f);
    const float r2 = r * r;
    // Rows whose centre line lies within the disc.
    const int y0 = std::max(0, static_cast<int>(std::ceil(centre.y - r - 0.5f)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(centre.y + r - 0.5f)));
    const uint8_t value = mode == ScratchMode::Erase ? 1 : 0;
    size_t changed = 0;
    for (int y = y0; y <= y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        const float span = r2 - dy * dy;
        // Rounding can leave an edge row just outside the disc, and the square root of a negative
        // span would be NaN.
        if (span < 0) continue;
        const float half = std::sqrt(span);
        // Picks cells by their centres: with centre.x 5 and half 2, x0 is ceil(2.5) = 3 and x1 is
        // floor(6.5) = 6, so centres 3.5 to 6.5 are covered.
        const int x0 = std::max(0, static_cast<int>(std::ceil(centre.x - half - 0.5f)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(centre.x + half - 0.5f)));
        if (x1 < x0) continue;
        uint8_t* row = cells_.data() + static_cast<size_t>(y) * width_ + x0;
        const size_t length = static_cast<size_t>(x1 - x0 + 1);
        // Cells are 0 or 1, so their sum is the number of erased cells in the span.
        unsigned sum = 0;
        for (size_t i = 0; i < length; ++i)
            sum += row[i];
        // Only cells that really change count: in a span of 4 with 1 erased, erasing flips 3 and
        // restoring flips 1.
        const size_t flipped = value ? length - sum : sum;
        if (flipped == 0) continue;
        std::memset(row, value, length);
        changed += flipped;
    }
    if (changed == 0) return 0;
    if (value)
        erased_ += changed;
    else
        erased_ -= changed;
    ++version_;
    return changed;
}

size_t ScratchMask::Stroke(Vector2 from, Vector2 to, float radius, ScratchMode mode) {
    const float r = std::max(radius, 0.5f);
    const float distance = Vector2::Distance(from, to);
    if (!std::isfinite(distance)) return 0;
    // Distance 5 with radius 4 gives ceil(5 / 2) = 3 stamps, the last exactly at `to`. A brush
    // that has not moved gives none.
    const int steps = static_cast<int>(std::ceil(distance / (r * 0.5f)));
    size_t changed = 0;
    for (int i = 1; i <= steps; ++i)
        changed += Stamp(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), r, mode);
    return changed;
}

void ScratchMask::Fill() {
    if (erased_ == cells_.size()) return;
    std::fill(cells_.begin(), cells_.end(), uint8_t{1});
    erased_ = cells_.size();
    ++version_;
}

void ScratchMask::Clear() {
    if (erased_ == 0) return;
    std::fill(cells_.begin(), cells_.end(), uint8_t{0});
    erased_ = 0;
    ++version_;
}

size_t ScratchMask::Recount() const {
    size_t n = 0;
    for (uint8_t c : cells_)
        n += c != 0 ? 1 : 0;
    return n;
}

}  // namespace Engine
