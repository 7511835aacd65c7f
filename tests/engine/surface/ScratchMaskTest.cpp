// The scratch mask: the kept count of erased cells against a full recount over seeded random strokes,
// strokes that leave no gaps however fast the brush moves, and fill and clear.

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/surface/ScratchMask.h"

namespace Engine {
namespace {

// Checks the mask against answers worked out separately: a full recount around each random action,
// the distance from cell centres to a brushed path, and known counts and versions around fill and
// clear. The random test uses fixed seeds, so a failure repeats, and its message gives the seed
// and action number. Recounting before and after each action catches a wrong running count at the
// action that caused it.
TEST(ScratchMask, TheKeptCountAlwaysEqualsAFullRecount) {
    for (uint32_t seed : {1u, 7u, 42u, 2024u}) {
        std::mt19937 random(seed);
        // Positions run past the 37 x 23 grid on all sides, so brushes also fall partly or wholly
        // outside the mask.
        std::uniform_real_distribution<float> x(-6, 40), y(-6, 30), radius(0, 7);
        std::uniform_int_distribution<int> action(0, 19);
        ScratchMask mask;
        mask.Resize(37, 23);
        Vector2 brush{x(random), y(random)};
        for (int i = 0; i < 400; ++i) {
            const size_t before = mask.Recount();
            const ScratchMode mode = action(random) < 13 ? ScratchMode::Erase : ScratchMode::Restore;
            const Vector2 to{x(random), y(random)};
            const int a = action(random);
            size_t changed = 0;
            // Of 20 equally likely values, 0 fills, 1 clears, 2 to 7 stamp and 8 to 19 stroke.
            if (a == 0)
                mask.Fill();
            else if (a == 1)
                mask.Clear();
            else if (a < 8)
                changed = mask.Stamp(to, radius(random), mode);
            else
                changed = mask.Stroke(brush, to, radius(random), mode);
            brush = to;
            const size_t after = mask.Recount();
            const std::string where = "seed " + std::to_string(seed) + ", action " + std::to_string(i);
            ASSERT_EQ(mask.ErasedCount(), after) << where;
            ASSERT_FLOAT_EQ(mask.ErasedShare(),
                            static_cast<float>(after) / static_cast<float>(mask.CellCount()))
                << where;
            // Fill and Clear leave changed at 0, so they are left out. One stamp or stroke moves
            // cells in a single direction, so the gap between the counts is the number changed;
            // taking the larger first keeps the unsigned subtraction from wrapping.
            if (a > 1) {
                ASSERT_EQ(changed, after > before ? after - before : before - after)
                    << where << ": cells changed";
            }
        }
    }
}

// The distance from a point to the segment from a to b.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping t to 0..1 makes points beyond an end measure to that end. A segment of zero length
    // uses t = 0, which avoids dividing by zero.
    const float t = length2 > 0 ? std::fmax(0.0f, std::fmin(1.0f, (ap.x * ab.x + ap.y * ab.y) / length2)) : 0;
    return Vector2::Distance(p, a + ab * t);
}

TEST(ScratchMask, AStrokeInOneMoveLeavesNoGapsAlongItsPath) {
    struct Case {
        const char* name;
        Vector2 from, to;
        float radius;
    };
    const std::vector<Case> cases = {
        {"across in one move", {-10, 20}, {210, 20}, 6},
        {"diagonal", {5, 5}, {190, 35}, 4},
        {"a thin brush", {0, 3}, {200, 37}, 1},
        {"a brush under half a cell", {3, 0}, {3, 39}, 0.1f},
    };
    for (const Case& c : cases) {
        ScratchMask mask;
        mask.Resize(200, 40);
        mask.Stamp(c.from, c.radius, ScratchMode::Erase);
        mask.Stroke(c.from, c.to, c.radius, ScratchMode::Erase);
        // Stamps at most half a radius apart cover everything within 0.96 radii of the path.
        const float reach = std::fmax(c.radius, 0.5f) * 0.95f;
        int gaps = 0;
        for (int cy = 0; cy < mask.Height(); ++cy)
            for (int cx = 0; cx < mask.Width(); ++cx) {
                const Vector2 centre{static_cast<float>(cx) + 0.5f, static_cast<float>(cy) + 0.5f};
                if (DistanceToSegment(centre, c.from, c.to) <= reach && !mask.IsErased(cx, cy)) ++gaps;
            }
        EXPECT_EQ(gaps, 0) << c.name;
        // The gap count is also 0 when no cell centre lies within reach, so the brush must be seen
        // to have erased something.
        EXPECT_GT(mask.ErasedCount(), 0u) << c.name;
    }
}

TEST(ScratchMask, FillAndClearSetTheShareAndChangeTheVersionOnlyWhenCellsChange) {
    ScratchMask mask;
    mask.Resize(10, 10);
    const uint64_t start = mask.Version();
    mask.Clear();
    EXPECT_EQ(mask.Version(), start) << "clearing a whole mask changes nothing";
    mask.Fill();
    EXPECT_EQ(mask.ErasedShare(), 1.0f);
    const uint64_t filled = mask.Version();
    EXPECT_NE(filled, start);
    // The mask is full here, so the stamp returns 0 and the version must hold still.
    EXPECT_EQ(mask.Stamp({5, 5}, 3, ScratchMode::Erase), 0u) << "erasing erased cells";
    EXPECT_EQ(mask.Version(), filled);
    EXPECT_GT(mask.Stamp({5, 5}, 3, ScratchMode::Restore), 0u);
    EXPECT_LT(mask.ErasedShare(), 1.0f);
    mask.Clear();
    EXPECT_EQ(mask.ErasedShare(), 0.0f);
    EXPECT_EQ(mask.ErasedCount(), 0u);
}

}  // namespace
}  // namespace Engine
