// The pizza's scripts as a player meets them: the rolling pin flattens the dough only over the board
// and a tap on it plays no rolling sound; the grater released before its clip has ended only stops
// the cheese; the cutter without a slot still cuts and counts.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "game/interaction/PositionHandler.h"
#include "game/steps/PizzaMaker/ChessChopping.h"
#include "game/steps/PizzaMaker/roller.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

const std::string kPizza = "Pizza/Play/";
constexpr int kPizzaLevel = 19;

// The pin is held by one press through three moves, so the dough's animator can be read in
// mid-drag. It is held over the board for only six frames in all, too few to finish the roll,
// which is why the last checks expect no completion and no report.
TEST(Pizza, TheRollingPinFlattensOnlyOverTheBoard) {
    DishScene s(kPizzaLevel);
    ASSERT_TRUE(s.SkipTo(1));
    const std::string step = kPizza + "RollTheDough/";
    const auto& flatten = s.Get<Engine::Animator>(step + "Dough");
    s.Tap(step + "Roller");
    EXPECT_FALSE(flatten.IsEnabled()) << "a tap does not roll";

    const Engine::Vector2 board = s.ScreenOf(step + "Board");
    // Pointer moves take screen points, so this world point is converted first; ScreenOf has
    // already done the same for the board.
    const Engine::Vector2 away = s.game.ToScreen(Engine::Vector3{3.5f, 2, 0});
    s.game.Press(s.ScreenOf(step + "Roller"));
    s.game.Frames(1);
    s.game.Move(board);
    // Frames must pass after each move before the animator is read, or the check would still see
    // the state from the previous pointer position.
    s.game.Frames(3);
    EXPECT_TRUE(flatten.IsEnabled()) << "over the board the dough flattens";
    s.game.Move(away);
    s.game.Frames(3);
    EXPECT_FALSE(flatten.IsEnabled()) << "away from the board it stops";
    s.game.Move(board);
    s.game.Frames(3);
    EXPECT_TRUE(flatten.IsEnabled()) << "and goes on when the pin comes back";
    s.game.Release();
    s.game.Frames(1);
    EXPECT_FALSE(flatten.IsEnabled());
    EXPECT_FALSE(s.Get<Game::roller>(step + "Roller").iscomplet);
    EXPECT_EQ(s.reports, 0) << "released early: nothing";
}

TEST(Pizza, TheGraterReleasedBeforeItsClipEndsOnlyStopsTheCheese) {
    DishScene s(kPizzaLevel);
    ASSERT_TRUE(s.SkipTo(3));
    const std::string step = kPizza + "TopThePizza/";
    // The set is switched on directly instead of by playing what comes before it, so the single
    // completed part expected at the end can only be the grater's.
    s.Find(step + "GraterSet").SetActive(true);
    s.game.Seconds(0.7);
    const std::string grater = step + "GraterSet/Grater";
    const auto& script = s.Get<Game::ChessChopping>(grater);
    s.Press(grater);
    s.game.Seconds(0.5);
    EXPECT_TRUE(s.Active(grater + "/CheeseFall")) << "cheese falls while held";
    s.Release();
    EXPECT_FALSE(s.Active(grater + "/CheeseFall"));
    EXPECT_FALSE(script.isAnimComplete);
    EXPECT_TRUE(s.Get<Engine::BoxCollider2D>(grater).IsEnabled()) << "it can be held again";
    s.Press(grater);
    // The script is held by reference, so the condition sees the live flag. This has to be an
    // assertion: a release before the clip's end only stops the cheese, and the checks below would
    // then fail for the wrong reason.
    ASSERT_TRUE(s.Until([&] { return script.isAnimComplete; }, 4)) << "the clip goes on where it stopped";
    s.Release();
    EXPECT_FALSE(s.Get<Engine::BoxCollider2D>(grater).IsEnabled())
        << "the release after the clip's end finishes";
    s.game.Seconds(2.5);
    EXPECT_NEAR(s.Find(step + "Oven").GetTransform().LocalPosition().y, 3.35f, 1e-3) << "the oven came in";
    EXPECT_EQ(s.Level()->completedTasks, 1) << "and the grater's part came in";
}

TEST(Pizza, TheCutterWithoutASlotStillCutsAndCounts) {
    DishScene s(kPizzaLevel);
    ASSERT_TRUE(s.SkipTo(5));
    const std::string step = kPizza + "CutThePizza/";
    // The list has to be emptied before the tap. The scene belongs to this test alone, so the
    // other tests keep their slots.
    s.Get<Game::PositionHandler>(step + "Cutter").possiblePositions.clear();
    s.Tap(step + "Cutter");
    EXPECT_FALSE(s.Active(step + "WholePizza"));
    s.game.Seconds(1.3);
    EXPECT_TRUE(s.Active(step + "CutGuide")) << "nothing to hide without a slot";
    // The limit counts from here, so the level may complete up to about 4.3 s after the tap.
    EXPECT_TRUE(s.Until([&] { return s.Level()->IsCompleted(); }, 3)) << "the cutting clip reports";
}

}  // namespace
}  // namespace Testing
