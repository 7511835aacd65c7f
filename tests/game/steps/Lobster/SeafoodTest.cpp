// The crab's and the lobster's scripts in the shipped levels: the covered-pan boil reports once however
// often its entry point is called; lobsters are netted one at a time and the character cheers only when
// all are caught; a scrubbing tool reports on the first release after its surface is done, and only then.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/Crab/CrabBoiling.h"
#include "game/steps/Lobster/CleanLobsterDirt.h"
#include "game/steps/Lobster/CollectLobster.h"
#include "game/surfaces/MakeAbleSprite.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

constexpr int kCrabLevel = 12;
constexpr int kLobsterLevel = 14;

TEST(Seafood, TheCrabBoilsUnderItsLidAndReportsOnceHoweverOftenTheBoilIsCalled) {
    DishScene s(kCrabLevel);
    ASSERT_TRUE(SkipByReports(s, 4));
    const std::string step = "Crab/Play/BoilTheCrab/";
    s.Tap(step + "RawCrab");
    // The crab lands and its clip will start the boil; the entry point called again (twice, as a binding
    // that fires more than once would) must not boil it again.
    ASSERT_TRUE(s.Until([&] { return s.Active(step + "Pot/CrabInPot"); }, 2)) << "the crab is in the pan";
    auto& crab = s.Get<Game::CrabBoiling>(step + "RawCrab");
    crab.OnNoodleAddOnPan();
    crab.OnNoodleAddOnPan();
    ASSERT_TRUE(s.Until([&] { return s.Active(step + "Pot/Lid"); }, 2)) << "the lid goes on";
    EXPECT_TRUE(s.Get<Engine::Animator>(step + "Pot/Boiling").IsEnabled());
    EXPECT_FALSE(s.Get<Engine::SpriteRenderer>(step + "RawCrab").IsEnabled());
    s.game.Seconds(3.5);
    EXPECT_EQ(s.reports, 0) << "still boiling";
    ASSERT_TRUE(s.Until([&] { return s.reports > 0; }, 2));
    EXPECT_GT(s.Find(step + "Pot/Lid").GetTransform().Position().y, 2.0f) << "the lid lifted";
    s.game.Seconds(5);
    EXPECT_EQ(s.reports, 1);
}

TEST(Seafood, LobstersAreNettedOneAtATimeAndTheFisherCheersWhenAllAreIn) {
    DishScene s(kLobsterLevel);
    ASSERT_TRUE(SkipByReports(s, 0));
    const std::string step = "Lobster/Play/NetTheLobsters/";
    auto& fisher = s.Get<Engine::Animator>(step + "Fisher");
    s.Tap(step + "Lobster1");
    s.game.Seconds(0.6);
    EXPECT_TRUE(s.Get<Engine::SpriteRenderer>(step + "Bucket/InBucket1").IsEnabled())
        << "in the bucket at 0.5 s";
    s.Tap(step + "Lobster2");
    s.game.Frames(2);
    EXPECT_FALSE(s.Get<Game::CollectLobster>(step + "Lobster2").isCollected)
        << "the pool is off while the net works";
    EXPECT_EQ(s.Level()->completedTasks, 0);
    ASSERT_TRUE(s.Until([&] { return s.Level()->completedTasks == 1; }, 1));
    EXPECT_FALSE(fisher.GetBool("isHappy")) << "two lobsters still in the water";
    for (const char* lobster : {"Lobster2", "Lobster3"}) {
        s.Tap(step + lobster);
        s.game.Seconds(1.4);
    }
    EXPECT_TRUE(s.Level()->InTransition());
    EXPECT_TRUE(fisher.GetBool("isHappy")) << "all three caught";
}

TEST(Seafood, AScrubbingBrushReportsOnTheFirstReleaseAfterTheShellIsClean) {
    DishScene s(kLobsterLevel);
    ASSERT_TRUE(SkipByReports(s, 1));
    const std::string step = "Lobster/Play/ScrubTheLobster/";
    auto& brush = s.Get<Game::CleanLobsterDirt>(step + "Brush");
    auto& shell = s.Get<Game::MakeAbleSprite>(step + "CleanShell");
    const Engine::Vector2 over = s.ScreenOf(step + "CleanShell");
    auto rub = [&](int frames) {
        s.game.Press(s.ScreenOf(step + "Brush"));
        s.game.Frames(1);
        for (int i = 0; i < frames; ++i) {
            s.game.Move(over + Engine::Vector2{std::sin(i * 0.35f) * 110, std::cos(i * 0.9f) * 50});
            s.game.Frames(1);
        }
        s.game.Release();
        s.game.Seconds(0.3);
    };
    rub(1);
    EXPECT_FALSE(shell.isTaskComplete);
    EXPECT_EQ(s.reports, 0) << "a release before the shell is clean";
    EXPECT_NEAR(std::remainder(s.Find(step + "Brush").GetTransform().LocalEulerZ(), 360.0f), 0, 0.5f)
        << "the brush stands up again";
    EXPECT_TRUE(brush.canDrag);
    for (int i = 0; i < 20 && !shell.isTaskComplete; ++i)
        rub(40);
    ASSERT_TRUE(shell.isTaskComplete);
    EXPECT_EQ(s.reports, 1) << "the release after the shell is clean";
    EXPECT_FALSE(brush.canDrag);
    EXPECT_FALSE(s.Get<Engine::SpriteRenderer>(step + "Brush").IsEnabled()) << "put away";
}

}  // namespace
}  // namespace Testing
