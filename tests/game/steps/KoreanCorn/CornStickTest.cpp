// The corn stick's scripts in the shipped level: the cabinet reports once however often it is tapped;
// the flour shaker without its dusting layer still takes its held size and coats the stick; the fryer
// switch with sound off lights and reports without its noise.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/core/GameConstants.h"
#include "game/steps/KoreanCorn/BreadFlour.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

constexpr int kCornLevel = 13;
const std::string kCornPlay = "KoreanCorn/Play/";

TEST(CornStick, TheCabinetReportsOnceHoweverOftenItIsTapped) {
    DishScene s(kCornLevel);
    ASSERT_TRUE(SkipByReports(s, 0));
    const std::string door = kCornPlay + "OpenTheCabinet/Door";
    for (int tap = 0; tap < 3; ++tap) {
        s.Tap(door);
        s.game.Frames(3);
    }
    EXPECT_EQ(s.reports, 1) << "a tap on the open cabinet reports nothing more";
}

TEST(CornStick, TheShakerWithoutItsDustingLayerStillCoatsTheStick) {
    DishScene s(kCornLevel);
    ASSERT_TRUE(SkipByReports(s, 1));
    const std::string step = kCornPlay + "CoatTheStick/";
    auto& shaker = s.Get<Game::BreadFlour>(step + "Shaker");
    shaker.objctLayer = {};
    s.Press(step + "Shaker");
    s.game.Seconds(0.3);
    EXPECT_NEAR(s.Find(step + "Shaker").GetTransform().LocalScale().x, shaker.ThisItemScale, 1e-3)
        << "the press goes on past the missing layer";
    s.Release();
    ASSERT_TRUE(s.Until([&] { return s.reports == 1; }, 6));
    EXPECT_NEAR(s.Find(step + "CornStick/Coat").GetTransform().LocalScale().x, 1, 1e-3);
    EXPECT_GT(s.Find(step + "Shaker").GetTransform().Position().x, 15) << "gone to the right";
}

TEST(CornStick, TheFryerWithSoundOffLightsWithoutItsNoise) {
    for (const int soundStatus : {0, 1}) {
        DishScene s(kCornLevel);
        ASSERT_TRUE(SkipByReports(s, 2));
        s.game.Settings().SetInt(Game::GameConstants::soundStatus, soundStatus);
        const std::string step = kCornPlay + "FryTheStick/";
        s.Tap(step + "Switch");
        s.game.Frames(2);
        EXPECT_TRUE(s.Active(step + "SwitchLit")) << soundStatus;
        EXPECT_EQ(s.Active(step + "FryerSound"), soundStatus == 0) << soundStatus;
        EXPECT_EQ(s.Level()->completedTasks, 1) << soundStatus;
    }
}

}  // namespace
}  // namespace Testing
