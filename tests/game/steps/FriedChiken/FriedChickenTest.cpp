// The fried chicken's counted and drag-gesture steps through the pointer: the wrapper with three
// pictures reports on the third tap and takes no tap after it; the pull tab starts the unwrapping once,
// on its first drag frame; the towel released before the chicken is dry reports nothing and can be used
// again.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/FriedChiken/OpenWraper.h"
#include "game/steps/FriedChiken/TowelChiken.h"
#include "game/steps/FriedChiken/Wraper.h"
#include "game/surfaces/Erasable.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

// The tests reach a step by completing the earlier ones through SkipToStep, then play it with
// presses, moves and taps and check both the script's fields and the number of reports. Reports
// are read either from the scene's own counter, compared with its value before the gesture, or
// from a LevelReports that listens to every task handler in the level. The "nothing happens"
// checks run some frames or seconds first, so that a late report would still be caught.
constexpr int kFriedChickenLevel = 8;
const std::string kChicken = "FriedChicken/Play/";

TEST(FriedChicken, ThePullTabStartsTheUnwrappingOnceOnItsFirstDragFrame) {
    DishScene s(kFriedChickenLevel);
    ASSERT_TRUE(s.ReachStep(0));
    const std::string tab = kChicken + "OpenThePack/Unwrap/Film/PullTab";
    auto& opener = s.Get<Game::OpenWraper>(tab);
    const Engine::Vector3 start = opener.GetTransform().Position();
    s.Press(tab);
    EXPECT_FALSE(opener.isAnimActivated) << "a press alone does not open the pack";
    s.game.Move(s.game.ToScreen(start + Engine::Vector3{1, 1, 0}));
    s.game.Frames(1);
    EXPECT_TRUE(opener.isAnimActivated && opener.OpenWraperAnim->IsEnabled()) << "the first drag frame";
    // The negated "or" requires both to be off: the drag flag and the collider.
    EXPECT_FALSE(opener.canDrag || s.Get<Engine::BoxCollider2D>(tab).IsEnabled()) << "it disabled itself";
    EXPECT_EQ(opener.GetTransform().Position(), start) << "the tab does not follow the pointer";
    s.game.Frames(3);
    s.Release();
    // Switching the animator off by hand makes a second start visible, since starting again would
    // switch it back on. The tab never moved, so the drag can begin at the same point.
    opener.OpenWraperAnim->SetEnabled(false);
    s.game.Drag(s.game.ToScreen(start), s.game.ToScreen(start + Engine::Vector3{1, 0, 0}), 5);
    EXPECT_FALSE(opener.OpenWraperAnim->IsEnabled()) << "a second drag starts nothing";
}

TEST(FriedChicken, TheWrapperWithThreePicturesReportsOnTheThirdTap) {
    DishScene s(kFriedChickenLevel);
    ASSERT_TRUE(SkipToStep(s, 1));
    const std::string path = kChicken + "TearTheWrapper/Wrapper";
    auto& wrapper = s.Get<Game::Wraper>(path);
    ASSERT_EQ(wrapper.WraperShapes.size(), 3u);
    // Created after the skip so that only this step's parts count. Its listeners point back to
    // this object, so it must stay in place while taps are made.
    LevelReports reports(s);
    // Tap n shows picture n: tap 1 shows index 1 and tap 2 index 2, the last of three. The third
    // tap has no picture left and reports instead.
    for (int tap = 1; tap <= 2; ++tap) {
        s.Tap(path);
        s.game.Frames(2);
        EXPECT_EQ(wrapper.WaperObj->sprite, wrapper.WraperShapes[static_cast<size_t>(tap)]) << "tap " << tap;
        EXPECT_EQ(reports.count, 0) << "tap " << tap;
    }
    s.Tap(path);
    s.game.Frames(2);
    EXPECT_EQ(reports.count, 1) << "the third tap reports";
    EXPECT_EQ(wrapper.count, 3);
    s.Tap(path);
    s.game.Frames(2);
    EXPECT_EQ(wrapper.count, 3) << "a tap after that reaches nothing";
    EXPECT_EQ(reports.count, 1);
}

TEST(FriedChicken, TheTowelReleasedBeforeTheChickenIsDryReportsNothing) {
    DishScene s(kFriedChickenLevel);
    ASSERT_TRUE(SkipToStep(s, 2));
    const std::string towel = kChicken + "DryTheChicken/Towel";
    const int before = s.reports;
    s.Press(towel);
    s.game.Move(s.ScreenOf(kChicken + "DryTheChicken/Wet"));
    // A few frames over the wet area begin the drying without finishing it, which is the state the
    // release has to handle.
    s.game.Frames(4);
    s.Release();
    s.game.Seconds(1);
    auto& script = s.Get<Game::TowelChiken>(towel);
    EXPECT_FALSE(script.makeAble->isTaskComplete);
    EXPECT_EQ(s.reports, before) << "nothing reported";
    EXPECT_TRUE(script.canDrag && s.Get<Engine::BoxCollider2D>(towel).IsEnabled()) << "it can be used again";
}

}  // namespace
}  // namespace Testing
