#pragma once
// ScratchMask: a grid of cells laid over a picture, each cell whole or erased. A round brush erases or
// restores the cells whose centres it covers; strokes between two brush positions stamp at steps of at
// most half the radius, so a fast swipe leaves no gaps. The number of erased cells is kept as the
// brush changes them, so the erased share (erased cells / all cells) is read at once, never counted.
//
// Coordinates are in cells: cell (x, y) covers [x, x + 1) x [y, y + 1) from the bottom-left corner of
// the picture, its centre at (x + 0.5, y + 0.5). Rows are stored bottom to top.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"

namespace Engine {

// What a stroke does to the cells under the brush.
enum class ScratchMode : uint8_t { Erase, Restore };
ENGINE_ENUM(ScratchMode, Erase, Restore)

class ScratchMask {
public:
    // Every cell whole. A size below 1 becomes 1.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    size_t CellCount() const { return cells_.size(); }
    size_t ErasedCount() const { return erased_; }
    // 0 (nothing erased) to 1 (everything erased); 0 for a mask without cells.
    float ErasedShare() const {
        return cells_.empty() ? 0.0f : static_cast<float>(erased_) / static_cast<float>(cells_.size());
    }
    bool IsErased(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x] != 0; }
    // One row of cells, 1 where erased.
    const uint8_t* Row(int y) const { return cells_.data() + static_cast<size_t>(y) * width_; }

    // A disc of the brush at `centre`; returns how many cells it changed. Radii below half a cell are
    // taken as half a cell, so a stamp always covers the cell under it.
    size_t Stamp(Vector2 centre, float radius, ScratchMode mode);
    // The brush moved from `from` (stamped already, by the stamp or stroke that ended there) to `to`.
    size_t Stroke(Vector2 from, Vector2 to, float radius, ScratchMode mode);
    // Every cell erased; every cell whole.
    void Fill();
    void Clear();

    // The erased cells counted one by one: what ErasedCount must always equal.
    size_t Recount() const;
    // Changes whenever a cell changes, so a picture composed through the mask knows when to refresh.
    uint64_t Version() const { return version_; }

private:
    std::vector<uint8_t> cells_;
    int width_ = 0;
    int height_ = 0;
    size_t erased_ = 0;
    uint64_t version_ = 0;
};

}  // namespace Engine
