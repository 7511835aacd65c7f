// The pasta's scripts as a player meets them: the grater's clip ending while it is still held stops
// the buzz there and then; the eggs report once after TotalCount + 1 eggs, also when the level has
// fewer clips or eggs to show than eggs, and a late Complete reports nothing more; a wrong vegetable
// never counts.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "game/steps/pasta/AddEgg.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

// Each test opens the pasta level in its own DishScene, jumps to the step it needs and plays it
// with taps, presses and drags on objects named by this prefix plus the step's path. Results are
// read from colliders, counters and the device's running list of vibrations, so a test that cares
// about one moment notes the list's length first and counts only what was added after it.
const std::string kPasta = "Pasta/Play/";
constexpr int kPastaLevel = 18;

// Counts the entries with a positive length from index `from` on. The -1 that a cancel adds to the
// list is left out, and `from` must not be larger than the list's present size.
long PastaPulsesSince(DishScene& s, size_t from) {
    const auto& calls = s.game.Device().vibrations;
    return std::count_if(calls.begin() + static_cast<long>(from), calls.end(), [](int ms) { return ms > 0; });
}

TEST(Pasta, TheGraterStopsBuzzingWhenItsClipEndsWhileStillHeld) {
    DishScene s(kPastaLevel);
    ASSERT_TRUE(s.SkipTo(4));
    const std::string step = kPasta + "FinishThePasta/";
    s.Tap(step + "Tomato");
    s.game.Seconds(0.5);
    s.Tap(step + "Knife");
    ASSERT_TRUE(s.Until([&] { return s.Get<Engine::BoxCollider2D>(step + "SauceJug").IsEnabled(); }, 3));
    s.game.Seconds(1.1);
    s.Tap(step + "SauceJug");
    ASSERT_TRUE(s.Until([&] { return s.Active(step + "GraterSet"); }, 5)) << "the sauce brings the grater";
    s.game.Seconds(0.6);
    s.Press(step + "GraterSet/Grater");
    s.game.Seconds(0.5);
    EXPECT_GT(PastaPulsesSince(s, 0), 0) << "buzzing while grating";
    // The press above is not released until the end of the test, so the collider going off here
    // marks the clip's end and not the finger's.
    ASSERT_TRUE(
        s.Until([&] { return !s.Get<Engine::BoxCollider2D>(step + "GraterSet/Grater").IsEnabled(); }, 5))
        << "the clip ends while held";
    const size_t atEnd = s.game.Device().vibrations.size();
    s.game.Seconds(1);
    EXPECT_EQ(PastaPulsesSince(s, atEnd), 0) << "no more pulses while the finger stays down";
    EXPECT_EQ(s.game.Device().vibrations.back(), -1) << "the buzz was cancelled";
    s.Release();
    EXPECT_EQ(s.Level()->TaskCount, 5) << "the grated cheese finished the step";
}

TEST(Pasta, TheEggsReportOnceAfterTheLastEggWhateverTheLevelShows) {
    // Two eggs are tapped each time, against lists that are long enough, one short, and empty.
    for (const size_t entries : {size_t{2}, size_t{1}, size_t{0}}) {
        const std::string name = std::to_string(entries) + " clips and eggs to show for 2 eggs";
        DishScene s(kPastaLevel);
        ASSERT_TRUE(s.ReachStep(0)) << name;
        const std::string eggs = kPasta + "MakeTheDough/Eggs";
        auto& script = s.Get<Game::AddEgg>(eggs);
        script.EggAnimations.resize(entries);
        script.EggInPan.resize(entries);
        int parts = 0;
        s.Get<Game::TaskHendler>(eggs).OnComplete.AddListener([&parts] { ++parts; });
        for (int egg = 1; egg <= 2; ++egg) {
            // The collider is off while an egg is being handled, so a tap sent too early would be
            // lost and the count would lag.
            ASSERT_TRUE(s.Until([&] { return s.Get<Engine::BoxCollider2D>(eggs).IsEnabled(); }, 3)) << name;
            s.Tap(eggs);
            s.game.Seconds(1.4);
            EXPECT_EQ(script.Count, egg) << name << ", egg " << egg;
        }
        EXPECT_EQ(parts, 1) << name << ": one part for both eggs";
        // Called by hand, this plays the part of a clip end that arrives after the report was
        // already made.
        script.Complete();
        EXPECT_EQ(parts, 1) << name << ": a late clip end reports nothing more";
        EXPECT_FALSE(s.Get<Engine::BoxCollider2D>(eggs).IsEnabled()) << name;
    }
}

TEST(Pasta, AWrongVegetableComplainsAndNeverCounts) {
    DishScene s(kPastaLevel);
    ASSERT_TRUE(s.SkipTo(5));
    const std::string step = kPasta + "ServeThePasta/";
    const size_t before = s.game.Device().vibrations.size();
    s.DragOnto(step + "Chilli", step + "TomatoesSpot");
    EXPECT_EQ(s.reports, 0) << "a wrong vegetable on a place counts for nothing";
    EXPECT_GT(PastaPulsesSince(s, before), 0) << "it buzzes";
    s.game.Seconds(1);
    // The same spot is used again, which shows that the refused vegetable did not take the place.
    s.DragOnto(step + "Tomatoes", step + "TomatoesSpot");
    EXPECT_EQ(s.reports, 1);
    EXPECT_TRUE(s.Active(step + "TomatoesPlaced"));
}

}  // namespace
}  // namespace Testing
