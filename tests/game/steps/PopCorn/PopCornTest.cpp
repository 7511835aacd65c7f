// The popcorn's scripts in the shipped level: the husk leaves opened and turned one after another, the
// cobs' shared loop sound, and the machine's sound and buzz, which stop when the popcorn is up.
// Steps before the one under test are ended by reporting their parts.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/page/PageTurn.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/SoundManager.h"
#include "game/services/IGameServices.h"
#include "game/steps/PopCorn/ColletCornSeed.h"
#include "game/steps/PopCorn/RemoveLeaf.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

constexpr int kPopCornLevel = 20;
const std::string kPopPlay = "PopCorn/Play/";

// The loop source is shared, so this tells that some loop is playing but not who started it. The
// cast is to a reference and throws if the audio service is of another type, so a wrong setup
// cannot pass as silence.
bool PopLoopPlaying() {
    auto& sound = dynamic_cast<Game::SoundManager&>(Game::ServiceLocator::Services().Audio());
    return sound._loopSource->IsPlaying();
}

// The swipe runs right to left across the leaf's own position: for a leaf at x = 2 it goes from
// 2.6 to 1.2. The position is read before the drag, and the half second afterwards gives the turn
// time to finish before the caller checks it.
void SwipeLeaf(DishScene& s, const std::string& leaf) {
    Engine::SceneObject& o = s.Find(leaf);
    const Engine::Vector3 spine = o.GetTransform().Position();
    s.game.Drag(s.game.ToScreen(spine + Engine::Vector3{0.6f, 0, 0}),
                s.game.ToScreen(spine - Engine::Vector3{0.8f, 0, 0}), 10);
    s.game.Seconds(0.5);
}

TEST(PopCorn, TheHuskLeavesOpenOneAfterAnotherAndTheLastTurnEndsTheHarvest) {
    DishScene s(kPopCornLevel);
    ASSERT_TRUE(SkipToStep(s, 3));
    const std::string step = kPopPlay + "HarvestTheCorn/";
    s.Tap(step + "Picker");
    ASSERT_TRUE(s.Until([&] { return s.Active(step + "Cobs"); }, 3)) << "the picker's clip brings the cobs";
    s.game.Seconds(0.6);
    // Cob and leaf carry the same number, counted from 0, so leaf(1) ends in Cob1/Leaf1.
    const auto leaf = [&](int i) {
        return step + "Cobs/Cob" + std::to_string(i) + "/Leaf" + std::to_string(i);
    };
    EXPECT_TRUE(s.Get<Engine::PageTurn>(leaf(0)).interactable) << "the picker's report opens the first leaf";
    EXPECT_TRUE(s.Active(step + "Cobs/Cob0/Hint"));
    EXPECT_FALSE(s.Get<Engine::PageTurn>(leaf(1)).interactable);

    // Leaf 1 is swiped out of turn here and again in its turn in the loop, which also shows that
    // the refused swipe did it no harm.
    SwipeLeaf(s, leaf(1));
    EXPECT_EQ(s.Get<Engine::PageTurn>(leaf(1)).Progress(), 0) << "a leaf not yet opened does not turn";
    for (int i = 0; i < 3; ++i) {
        SwipeLeaf(s, leaf(i));
        EXPECT_TRUE(s.Get<Engine::PageTurn>(leaf(i)).IsTurned()) << "leaf " << i;
        // Leaf 2 is the last, so there is no next one to look up after it.
        if (i < 2) {
            EXPECT_TRUE(s.Get<Engine::PageTurn>(leaf(i + 1)).interactable) << "leaf " << i + 1 << " opens";
        }
    }
    EXPECT_TRUE(s.Until([&] { return s.Level()->TaskCount == 4; }, 2))
        << "the picker and the leaves make the step's parts";
    // Four swipes were made but only three turned a leaf, so the refused one must not be counted.
    EXPECT_EQ(s.Get<Game::RemoveLeaf>(step + "Husks").Cout, 3);
}

// The taps overlap on purpose. With the first at 0 s and the second at 1 s, the reports fall due
// at about 1.5 s and 2.5 s, and the checks at 1.7 s and 2.7 s each come just after one of them.
TEST(PopCorn, ACobStopsOnlyTheLoopSoundItStartedAndEachCobReportsOnce) {
    DishScene s(kPopCornLevel);
    ASSERT_TRUE(SkipToStep(s, 4));
    const std::string step = kPopPlay + "CollectTheKernels/";
    // Created after the skip, so that the parts reported to get here stay out of the count.
    LevelReports reports(s);
    s.game.Seconds(0.3);
    s.Tap(step + "Cob0");
    s.game.Seconds(1.0);
    s.Tap(step + "Cob1");
    s.game.Seconds(0.7);
    EXPECT_EQ(reports.count, 1) << "the first cob reported 1.5 s after its tap";
    EXPECT_TRUE(PopLoopPlaying()) << "the second cob's kernels still sound";
    s.game.Seconds(1.0);
    EXPECT_EQ(reports.count, 2);
    EXPECT_FALSE(PopLoopPlaying()) << "the second cob stopped its own sound";
    s.Tap(step + "Cob0");
    // Longer than the 1.5 s a cob takes to report, so a second report would have arrived by the
    // check.
    s.game.Seconds(2);
    EXPECT_EQ(reports.count, 2) << "a cob reports once";
    EXPECT_FALSE(s.Get<Game::ColletCornSeed>(step + "Cob2").isChecked);
}

TEST(PopCorn, TheMachinesSoundAndBuzzStopWhenThePopcornIsUp) {
    DishScene s(kPopCornLevel);
    ASSERT_TRUE(SkipToStep(s, 8));
    const std::string step = kPopPlay + "PopTheCorn/";
    s.game.Seconds(0.3);
    // Drops whatever was recorded before the switch is tapped, so the check for a buzz below can
    // only be met by the machine.
    s.game.Device().vibrations.clear();
    s.Tap(step + "SwitchOn");
    s.game.Seconds(2.5);
    EXPECT_TRUE(PopLoopPlaying());
    EXPECT_FALSE(s.game.Device().vibrations.empty()) << "the machine buzzes while it pops";
    s.game.Seconds(0.7);
    EXPECT_TRUE(s.Active(step + "PopcornBowl"));
    EXPECT_FALSE(PopLoopPlaying()) << "the popping sound stops with the popping";
    // Reading the last entry of an empty list is undefined, so the test has to stop here if
    // nothing was recorded.
    ASSERT_FALSE(s.game.Device().vibrations.empty());
    EXPECT_EQ(s.game.Device().vibrations.back(), -1) << "the buzz is cancelled";
    // The cancel is itself an entry in this list and is included in the size; one more entry of
    // any kind in the next two seconds fails the comparison.
    const size_t pulses = s.game.Device().vibrations.size();
    s.game.Seconds(2);
    EXPECT_EQ(s.game.Device().vibrations.size(), pulses) << "no buzz after the popping";
}

}  // namespace
}  // namespace Testing
