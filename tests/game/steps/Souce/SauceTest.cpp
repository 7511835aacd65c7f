// The sandwich's sauce through the pointer: the cutter reports nothing while the cut is not drawn, once
// when it is, and a later tap on the hidden cutter reports nothing more.

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "game/steps/Souce/CutterObj.h"
#include "game/surfaces/MakeAbleSprite.h"
#include "tests/game/steps/FishLevel/StepSkip.h"
#include "tests/game/steps/Tokoyami/RubSurface.h"

namespace Testing {
namespace {

constexpr int kSauceLevel = 22;
const std::string kCut = "Sandwich/Play/CutThePotato/";

TEST(Sauce, TheCutterReportsOnceWhenTheCutIsDrawnAndNeverAgain) {
    DishScene s(kSauceLevel);
    ASSERT_TRUE(SkipToStep(s, 5));
    LevelReports reports(s);
    auto& cutter = s.Get<Game::CutterObj>(kCut + "Cutter");
    RubOver(
        s, kCut + "Cutter", kCut + "CutLines", 0.2f, 0.1f, [] { return false; }, 0.3);
    s.game.Frames(2);
    EXPECT_EQ(reports.count, 0) << "released before the cut is drawn";
    EXPECT_FALSE(s.Active(kCut + "PotatoSlices"));
    ASSERT_TRUE(RubOver(s, kCut + "Cutter", kCut + "CutLines", 1.3f, 0.9f,
                        [&] { return cutter.makeAble->isTaskComplete; }));
    s.game.Frames(2);
    EXPECT_EQ(reports.count, 1);
    EXPECT_TRUE(s.Active(kCut + "PotatoSlices"));
    EXPECT_FALSE(s.Active(kCut + "CutLines"));
    EXPECT_FALSE(cutter.boxCollider2D->IsEnabled()) << "its collider goes off with its report";
    // A tap where the hidden cutter lies reports nothing more.
    s.Tap(kCut + "Cutter");
    s.game.Frames(2);
    EXPECT_EQ(reports.count, 1);
}

}  // namespace
}  // namespace Testing
