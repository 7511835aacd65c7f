// The hot pot's scripts in the shipped level: the knife's counted cuts under the sprite mask, the
// slices leaving one after another, the ingredients' early report, the stove's fire noise and the
// peeler's delayed start. Steps before the one under test are skipped by reporting their parts.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/steps/HotPot/CollectItems.h"
#include "game/steps/HotPot/CuttingAnim.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

// Each test skips to its step with SkipByReports, taps objects by path, and judges the outcome
// from active objects, transforms, recorded sounds and the level's state. A step's last part puts
// the level into transition, so InTransition serves as the moment of the final report, while
// completedTasks counts parts within a step that goes on. Much of the behaviour is a matter of
// timing, so the waits are chosen to fall before or after a given event.
constexpr int kHotPotLevel = 10;
const std::string kHotPotPlay = "HotPot/Play/";

// Counts only Play records whose clip name matches exactly, from the last ClearRecords on.
int Plays(DishScene& s, const std::string& clip) {
    const auto& r = s.game.Audio().Records();
    return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const Platform::HeadlessAudio::Record& x) {
        return x.kind == Platform::HeadlessAudio::Kind::Play && x.clip == clip;
    }));
}

TEST(HotPot, TheKnifeCutsOneSliceATapAndOnlyItsFirstTapClicks) {
    DishScene s(kHotPotLevel);
    ASSERT_TRUE(SkipByReports(s, 2));
    const std::string knife = kHotPotPlay + "SliceTheCarrot/Knife";
    ASSERT_TRUE(s.Until([&] { return s.Active(knife); }, 2)) << "the knife comes in a second after the step";
    s.game.Seconds(0.2);
    auto& cut = s.Get<Game::CuttingAnim>(knife);
    // Drops the sounds made while reaching the step, so the counts below cover the four cuts
    // alone.
    s.game.Audio().ClearRecords();
    for (int i = 0; i < 4; ++i) {
        s.Tap(knife);
        s.game.Seconds(0.3);
        EXPECT_EQ(cut.CutCount, i + 1) << "tap " << i + 1;
        EXPECT_TRUE(s.Active(kHotPotPlay + "SliceTheCarrot/CarrotOnBoard/Slice" + std::to_string(i + 1)))
            << i + 1;
        // Entry i belongs to tap i + 1: the first cut puts the mask at MaskPositions[0], the
        // fourth at MaskPositions[3].
        EXPECT_EQ(s.Find(kHotPotPlay + "SliceTheCarrot/CarrotOnBoard/Mask").GetTransform().LocalPosition().x,
                  cut.MaskPositions[static_cast<size_t>(i)].x)
            << "the mask covers what is cut after tap " << i + 1;
    }
    EXPECT_EQ(Plays(s, "Sounds/Button"), 1) << "only the first tap gives the press feedback";
    EXPECT_EQ(Plays(s, "Sounds/Chop"), 4);
    EXPECT_EQ(s.Find(knife).GetTransform().LocalScale().x, 0) << "the knife vanishes after the last cut";
    EXPECT_EQ(s.Level()->completedTasks, 1) << "OnComplete reported the cutting's part once";
    // The vanished knife takes no further tap.
    s.Tap(knife);
    s.game.Seconds(0.3);
    EXPECT_EQ(cut.CutCount, 4);
    EXPECT_EQ(s.Level()->completedTasks, 1);
}

TEST(HotPot, TheSlicesLeaveOneEverySpeedAndThePlateReportsAfterTheLast) {
    DishScene s(kHotPotLevel);
    ASSERT_TRUE(SkipByReports(s, 2));
    const std::string knife = kHotPotPlay + "SliceTheCarrot/Knife";
    ASSERT_TRUE(s.Until([&] { return s.Active(knife); }, 2));
    s.game.Seconds(0.2);
    // The board can be used only after the carrot is fully cut, so all four cuts are made first.
    for (int i = 0; i < 4; ++i) {
        s.Tap(knife);
        s.game.Seconds(0.3);
    }
    s.game.Seconds(1.1);  // the board's activation hop
    // Taken before the tap so that the measured 1.7 s covers the whole sequence: 4 × 0.2 + 0.6 +
    // 0.3.
    const double tapped = Engine::Time::TimeSinceStart();
    s.Tap(kHotPotPlay + "SliceTheCarrot/Board");
    // Four slices 0.2 s apart, then 0.6 s and the plate's 0.3 s slide: the report comes 1.7 s after the tap.
    EXPECT_TRUE(s.Until([&] { return s.Active(kHotPotPlay + "SliceTheCarrot/Plate/OnPlate1"); }, 0.25))
        << "the first slice lands within its jump";
    // Checked as soon as the first slice is down; the fourth leaves 0.6 s after the first and
    // cannot have landed yet.
    EXPECT_FALSE(s.Active(kHotPotPlay + "SliceTheCarrot/Plate/OnPlate4"));
    // The transition begins with the plate's report, so the time at which this wait ends is the
    // time of the report.
    EXPECT_TRUE(s.Until([&] { return s.Level()->InTransition(); }, 2.5));
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - tapped, 1.7, 0.05);
    EXPECT_TRUE(s.Active(kHotPotPlay + "SliceTheCarrot/Plate/OnPlate4"));
}

TEST(HotPot, TheIngredientsReportWhenTheLastIsReleasedBeforeItLands) {
    DishScene s(kHotPotLevel);
    ASSERT_TRUE(SkipByReports(s, 7));
    const std::string tray = kHotPotPlay + "DipTheIngredients/Tray/";
    ASSERT_TRUE(s.Until([&] { return s.Get<Game::CollectItems>(tray + "Tofu").canDrag; }, 2))
        << "the tray's arrival makes the set pressable";
    for (const char* item : {"Tofu", "Meatball"}) {
        s.Tap(tray + item);
        // Long enough for each jump to land, which leaves the mushroom as the only ingredient in
        // the air at the final check.
        s.game.Seconds(0.5);
        EXPECT_FALSE(s.Level()->InTransition()) << item;
    }
    s.Tap(tray + "Mushroom");
    // Must be read straight after the tap: once the 0.35 s below have passed, the jump is over and
    // an early report could no longer be told from one made on landing.
    EXPECT_TRUE(s.Level()->InTransition()) << "the set's part comes with the last release";
    EXPECT_FALSE(s.Active(kHotPotPlay + "DipTheIngredients/Pot/MushroomIn"))
        << "while its jump is still running";
    s.game.Seconds(0.35);
    EXPECT_TRUE(s.Active(kHotPotPlay + "DipTheIngredients/Pot/MushroomIn"));
}

TEST(HotPot, TheStoveLightsWithItsFireNoiseOnlyWhenSoundIsOn) {
    for (const bool sound : {true, false}) {
        DishScene s(kHotPotLevel);
        ASSERT_TRUE(SkipByReports(s, 3));
        // Set before the knob is tapped, because the fire noise is decided when the stove lights.
        Game::ServiceLocator::Services().Audio().SetSoundEnabled(sound);
        s.Tap(kHotPotPlay + "HeatTheOil/Knob");
        s.game.Seconds(0.6);
        EXPECT_TRUE(s.Get<Engine::Animator>(kHotPotPlay + "HeatTheOil/Flame").IsEnabled())
            << "sound " << sound;
        EXPECT_TRUE(s.Active(kHotPotPlay + "HeatTheOil/Pot")) << "sound " << sound;
        EXPECT_EQ(s.Active(kHotPotPlay + "HeatTheOil/FireSound"), sound) << "sound " << sound;
        // A quarter turn to the right is -90 degrees, which reads as 360 - 90 = 270.
        EXPECT_NEAR(s.Find(kHotPotPlay + "HeatTheOil/Knob").GetTransform().LocalEulerZ(), 270, 0.01)
            << "a quarter turn right";
        EXPECT_EQ(s.Level()->completedTasks, 1) << "sound " << sound;
    }
}

TEST(HotPot, TheCarrotCanBePeeledOnlyASecondAfterItsStart) {
    DishScene s(kHotPotLevel);
    ASSERT_TRUE(s.Until([&s] { return s.Level()->TaskCount == 0 && !s.Level()->InTransition(); }, 15));
    const std::string carrot = kHotPotPlay + "PeelTheCarrot/Carrot";
    // The first tap falls 0.5 s into the step and the second about 1.1 s in (0.5 + 0.1 + 0.5), one
    // on each side of the one-second delay.
    s.game.Seconds(0.5);
    s.Tap(carrot);
    s.game.Seconds(0.1);
    EXPECT_FALSE(s.Get<Engine::Animator>(kHotPotPlay + "PeelTheCarrot/PeelAnim").IsEnabled()) << "too early";
    s.game.Seconds(0.5);
    s.Tap(carrot);
    s.game.Seconds(0.1);
    EXPECT_TRUE(s.Get<Engine::Animator>(kHotPotPlay + "PeelTheCarrot/PeelAnim").IsEnabled());
    EXPECT_TRUE(s.Active(kHotPotPlay + "PeelTheCarrot/PeelAnim/Peeled"));
    // The peel and the loose skin each report through their clips.
    EXPECT_TRUE(s.Until([&] { return s.Active(kHotPotPlay + "PeelTheCarrot/PeelAnim/Skin"); }, 3));
    // The peel supplies the first part by itself; the tap on the loose skin brings the second,
    // which ends the step.
    EXPECT_TRUE(s.Until([&] { return s.Level()->completedTasks == 1; }, 1));
    s.Tap(kHotPotPlay + "PeelTheCarrot/PeelAnim/Skin");
    EXPECT_TRUE(s.Until([&] { return s.Level()->InTransition(); }, 2));
}

}  // namespace
}  // namespace Testing
