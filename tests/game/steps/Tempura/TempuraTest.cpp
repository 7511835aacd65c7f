// The tempura through the pointer: the refrigerator reports once, however often it is tapped; each
// shrimp jumps onto its place on the tray and reports when it lands.

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/Tempura/OpenRefrigerator.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

constexpr int kTempuraLevel = 24;
const std::string kTempura = "Tempura/Play/";

TEST(Tempura, TheRefrigeratorReportsOnceHoweverOftenItIsTapped) {
    DishScene s(kTempuraLevel);
    ASSERT_TRUE(s.ReachStep(0));
    LevelReports reports(s);
    s.Tap(kTempura + "OpenTheFridge/Fridge");
    s.game.Frames(1);
    EXPECT_EQ(reports.count, 1);
    EXPECT_TRUE(s.Active(kTempura + "OpenTheFridge/FridgeOpen"));
    // Again within the step's last moments: the collider is off, nothing more is reported.
    s.Tap(kTempura + "OpenTheFridge/Fridge");
    s.game.Frames(1);
    EXPECT_EQ(reports.count, 1);
    EXPECT_FALSE(s.Get<Game::OpenRefrigerator>(kTempura + "OpenTheFridge/Fridge").boxCollider2D->IsEnabled());
}

TEST(Tempura, EachShrimpReportsWhenItLandsOnTheTray) {
    DishScene s(kTempuraLevel);
    ASSERT_TRUE(SkipToStep(s, 1));
    LevelReports reports(s);
    for (int i = 1; i <= 3; ++i) {
        const std::string shrimp = kTempura + "TakeTheShrimps/Shrimp" + std::to_string(i);
        s.Tap(shrimp);
        s.game.Seconds(0.3);
        EXPECT_EQ(reports.count, i - 1) << "shrimp " << i << ": still in the air";
        s.game.Seconds(0.3);
        EXPECT_EQ(reports.count, i) << "shrimp " << i << ": landed";
        EXPECT_FALSE(s.Get<Engine::SpriteRenderer>(shrimp).IsEnabled()) << "shrimp " << i;
        EXPECT_TRUE(s.Active(kTempura + "TakeTheShrimps/Tray/OnTray" + std::to_string(i))) << "shrimp " << i;
    }
}

}  // namespace
}  // namespace Testing
