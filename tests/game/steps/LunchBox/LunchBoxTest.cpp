// The lunch box's scripts as a player meets them: each leaf counts for itself; the pieces tapped into
// the pan, however quickly and in whatever order, report their one part from the last to land.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

const std::string kLunch = "LunchBox/Play/";
constexpr int kLunchBoxLevel = 15;

TEST(LunchBox, EachLeafCountsForItself) {
    DishScene s(kLunchBoxLevel);
    ASSERT_TRUE(s.ReachStep(0));
    for (int leaf = 1; leaf <= 3; ++leaf) {
        s.Tap(kLunch + "SeparateTheLeaves/Leaf" + std::to_string(leaf));
        s.game.Seconds(0.6);
        EXPECT_TRUE(s.Active(kLunch + "SeparateTheLeaves/LeafOnPlate" + std::to_string(leaf))) << leaf;
        EXPECT_EQ(s.reports, leaf) << "leaf " << leaf;
    }
}

TEST(LunchBox, ThePiecesReportOnceFromTheLastToLandInAnyOrder) {
    for (const auto& order : {std::vector<int>{1, 2, 3}, std::vector<int>{3, 1, 2}}) {
        for (const double gap : {0.0, 0.3}) {
            const std::string name = "order " + std::to_string(order[0]) + std::to_string(order[1]) +
                                     std::to_string(order[2]) + ", " + std::to_string(gap) + " s apart";
            DishScene s(kLunchBoxLevel);
            ASSERT_TRUE(s.SkipTo(3)) << name;
            for (int piece : order) {
                s.Tap(kLunch + "FryTheCarrot/Slice" + std::to_string(piece));
                if (gap > 0) s.game.Seconds(gap);
            }
            EXPECT_EQ(s.reports, 0) << name << ": still in the air";
            s.game.Seconds(0.6);
            EXPECT_EQ(s.reports, 1) << name;
            for (int piece = 1; piece <= 3; ++piece)
                EXPECT_TRUE(s.Find(kLunch + "FryTheCarrot/SliceInPan" + std::to_string(piece)).ActiveSelf())
                    << name;
            s.game.Seconds(1);
            EXPECT_EQ(s.reports, 1) << name << ": once";
        }
    }
}

}  // namespace
}  // namespace Testing
