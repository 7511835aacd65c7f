// The burger's scripts where they could go wrong: a lid tapped twice, the oil bottle held over the pan
// through its pour, a play that starts after an earlier one was left mid-cycle, the beater's and the
// flame's sounds with sound off, the shape picker's next button tapped twice, the handle that fills only
// while it turns, and the seasoning count that carries over from an earlier play.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/steps/BurgerMaker/BtnsPlayAbles.h"
#include "game/steps/BurgerMaker/Hendel.h"
#include "game/steps/BurgerMaker/Meat.h"
#include "game/steps/BurgerMaker/OilBotal.h"
#include "game/steps/BurgerMaker/salt.h"
#include "tests/game/steps/Applepie/DishScene.h"
#include "tests/game/steps/BurgerMaker/BurgerScene.h"

namespace Testing {
namespace {

constexpr int kBurgerLevel = 3;
const std::string kGrind = kBurgerPath + "GrindTheMeat/";
const std::string kSeason = kBurgerPath + "SeasonTheMeat/";
const std::string kFry = kBurgerPath + "FryThePatties/";
const std::string kShape = kBurgerPath + "ShapeThePatties/";

constexpr int kFryStep = 3;

// Parts reported in the current step, through every task handler.
int Parts(DishScene& s) {
    return s.Level()->completedTasks;
}

bool ColliderOn(DishScene& s, const std::string& path) {
    return s.Get<Engine::BoxCollider2D>(path).IsEnabled();
}

// Plays on from the current step to the frying step and lights the stove, so the oil bottle stands by
// the pan.
bool ReadyToFry(DishScene& s) {
    const std::vector<DishStep> steps = BurgerSteps();
    for (int i = s.Level()->TaskCount; i < kFryStep; ++i) {
        if (!s.ReachStep(i)) return false;
        steps[static_cast<size_t>(i)].play(s);
        if (!s.Until([&s] { return s.Level()->InTransition(); }, 15)) return false;
    }
    if (!s.ReachStep(kFryStep)) return false;
    s.game.Seconds(0.2);
    s.Tap(kFry + "KnobOff");
    s.game.Seconds(1.1);
    return true;
}

TEST(Burger, TheGrinderLidOpensOnItsFirstTapOnly) {
    DishScene s(kBurgerLevel);
    ASSERT_TRUE(s.ReachStep(0));
    s.Tap(kGrind + "Lid");
    s.game.Seconds(1.3);
    EXPECT_EQ(Parts(s), 1) << "the lid opened";
    EXPECT_TRUE(ColliderOn(s, kGrind + "Lid")) << "the lid keeps its collider";
    s.Tap(kGrind + "Lid");
    s.game.Seconds(1.3);
    EXPECT_EQ(Parts(s), 1) << "a second tap on the opened lid reports nothing";

    // The meat goes in, in any order; only the last piece reports and makes the open lid tappable.
    for (int k : {3, 1, 2}) {
        EXPECT_FALSE(ColliderOn(s, kGrind + "OpenLid")) << "before piece " << k;
        s.Tap(kGrind + "Meat" + std::to_string(k));
        s.game.Seconds(0.2);
    }
    EXPECT_EQ(Parts(s), 2) << "one part for the three pieces";
    EXPECT_TRUE(s.Active(kGrind + "LidMarker"));
    s.Tap(kGrind + "OpenLid");
    s.game.Seconds(0.3);
    EXPECT_EQ(Parts(s), 3) << "the lid closed";
    EXPECT_FALSE(s.Active(kGrind + "OpenLid")) << "hidden, which ends its input";
    EXPECT_TRUE(ColliderOn(s, kGrind + "Handle"));
}

TEST(Burger, TheHandleFillsTheBarOnlyWhileItTurns) {
    DishScene s(kBurgerLevel);
    ASSERT_TRUE(s.ReachStep(0));
    s.Tap(kGrind + "Lid");
    s.game.Seconds(1.3);
    for (int k = 1; k <= 3; ++k)
        s.Tap(kGrind + "Meat" + std::to_string(k));
    s.Tap(kGrind + "OpenLid");
    s.game.Seconds(0.3);
    const std::string fill = kGrind + "GrindCanvas/GrindBar/Fill";
    const auto& handle = s.Get<Game::Hendel>(kGrind + "Handle");

    // Pressed on its grip, which points 45 degrees up from the pivot, and held still.
    const Engine::Vector3 pivot = s.Find(kGrind + "Handle").GetTransform().Position();
    s.game.Press(s.game.ToScreen(pivot + Engine::Vector3{0.8f, 0.8f, 0}));
    s.game.Seconds(1);
    EXPECT_EQ(s.Fill(fill), 0) << "held still, nothing is ground";
    s.Release();
    TurnHandle(s, 1);
    const float afterOneSecond = s.Fill(fill);
    EXPECT_NEAR(afterOneSecond, handle.LoadingTime, 0.05f) << "a second of turning";
    EXPECT_FALSE(s.Get<Engine::Animator>(kGrind + "Mince").IsEnabled()) << "let go, the mince pauses";
    s.game.Seconds(1);
    EXPECT_EQ(s.Fill(fill), afterOneSecond) << "the bar keeps its progress";
    EXPECT_EQ(Parts(s), 3);
    TurnHandle(s, 10);
    EXPECT_EQ(s.Fill(fill), 1);
    EXPECT_TRUE(s.Level()->InTransition())
        << "the fourth part, in the first turning frame once the bar is full";
    EXPECT_FALSE(handle.canDrag);
}

TEST(Burger, TheOilBottlePoursOncePerPressEvenWhenHeldOverThePan) {
    Game::OilBotal::count = 0;
    DishScene s(kBurgerLevel);
    ASSERT_TRUE(ReadyToFry(s));
    const int before = s.reports;
    s.game.Press(s.ScreenOf(kFry + "OilBottle"));
    s.game.Frames(1);
    const Engine::Vector2 from = s.ScreenOf(kFry + "OilBottle"), to = s.ScreenOf(kFry + "PanSlot");
    for (int i = 1; i <= 12; ++i) {
        s.game.Move(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / 12));
        s.game.Frames(1);
    }
    // The finger stays on the pan through the pour and well after it, and whatever it started ends.
    s.game.Seconds(8);
    s.Release();
    s.game.Seconds(4);
    EXPECT_EQ(s.reports - before, 1) << "one pour";
    EXPECT_EQ(Game::OilBotal::CurrentCount(), 1);
    EXPECT_TRUE(ColliderOn(s, kFry + "RawPatty1"));
    EXPECT_FALSE(ColliderOn(s, kFry + "RawPatty2")) << "the second tray patty waits for its own pour";
    EXPECT_FALSE(ColliderOn(s, kFry + "OilBottle")) << "the bottle waits for the plate";
}

TEST(Burger, APlayLeftAfterOnePourStartsTheNextPlayFromTheFirstTrayPatty) {
    Game::OilBotal::count = 0;
    {
        DishScene left(kBurgerLevel);
        ASSERT_TRUE(ReadyToFry(left));
        PourOil(left);
        ASSERT_EQ(Game::OilBotal::count, 1) << "one pour, then the player goes home";
    }
    DishScene s(kBurgerLevel);
    ASSERT_TRUE(ReadyToFry(s));
    PourOil(s);
    EXPECT_TRUE(ColliderOn(s, kFry + "RawPatty1")) << "the new play's first pour";
    EXPECT_FALSE(ColliderOn(s, kFry + "RawPatty2"));
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) PourOil(s);
        FryPatty(s, k);
    }
    EXPECT_TRUE(s.Until([&s] { return s.Level()->TaskCount == kFryStep + 1; }, 5))
        << "all three patties fried: the step is done";
    EXPECT_EQ(Game::OilBotal::count, 0) << "the cycle starts again";
}

TEST(Burger, TheBeaterAndTheFlameAreHeardOnlyWithSoundOn) {
    for (const int soundStatus : {0, 1}) {
        Game::salt::count = 0;
        DishScene s(kBurgerLevel);
        // The sound switch as the settings panel flips it.
        Game::ServiceLocator::Services().Audio().SetSoundEnabled(soundStatus == 0);
        ASSERT_TRUE(PlayUpTo(s, BurgerSteps(), 1));
        const std::vector<DishStep> steps = BurgerSteps();
        steps[1].play(s);
        s.game.Seconds(0.5);
        EXPECT_TRUE(s.Active(kSeason + "Beating")) << "sound " << soundStatus;
        EXPECT_EQ(s.Active(kSeason + "BeaterSound"), soundStatus == 0) << "sound " << soundStatus;
        ASSERT_TRUE(s.Until([&s] { return s.Level()->TaskCount == 2 && !s.Level()->InTransition(); }, 15));

        ASSERT_TRUE(ReadyToFry(s)) << "sound " << soundStatus;
        EXPECT_TRUE(s.Active(kFry + "Fire")) << "sound " << soundStatus << ": the flame shows either way";
        EXPECT_EQ(s.Get<Engine::AudioSource>(kFry + "Fire").IsPlaying(), soundStatus == 0)
            << "sound " << soundStatus;
    }
}

TEST(Burger, TheShapeIsConfirmedOnce) {
    DishScene s(kBurgerLevel);
    ASSERT_TRUE(PlayUpTo(s, BurgerSteps(), 2));
    auto& picker = s.Get<Game::BtnsPlayAbles>(kShape + "ShapePicker");
    const Engine::MethodInfo* choose = picker.Type().FindMethod("ChanageShape");
    ASSERT_NE(choose, nullptr);
    const Engine::Sprite* before = s.Get<Engine::SpriteRenderer>(kShape + "Mold").sprite;
    choose->invoke(picker, Engine::MethodArg{7});
    EXPECT_EQ(s.Get<Engine::SpriteRenderer>(kShape + "Mold").sprite, before)
        << "no such choice: nothing changes";
    EXPECT_FALSE(s.Active(kShape + "ShapeCanvas/NextButton"));

    s.Tap(kShape + "ShapeCanvas/ShapePanel/ShapeSquare");
    s.game.Seconds(0.6);
    EXPECT_EQ(s.Get<Engine::SpriteRenderer>(kShape + "Mold").sprite, picker.shapes[1].WorkingObjShap[0]);
    const int parts = s.reports;
    const Engine::Vector2 next = s.ScreenOf(kShape + "ShapeCanvas/NextButton");
    s.game.Tap(next);
    s.game.Tap(next);
    s.game.Seconds(0.2);
    EXPECT_EQ(s.reports - parts, 1) << "a double tap on next reports once";
    choose->invoke(picker, Engine::MethodArg{0});
    EXPECT_FALSE(s.Active(kShape + "ShapeCanvas/NextButton")) << "the choice is made: no next button again";
    EXPECT_EQ(s.reports - parts, 1);
}

TEST(Burger, TheSeasoningCountCarriesOverFromAnEarlierPlayAsDesigned) {
    // The pair count of the shakers lives as long as the program: after a play left with one seasoning
    // done, the next play shows the onion bowl after its first seasoning already.
    struct Case {
        int carried;
        bool onionAfterFirst;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        Game::salt::count = c.carried;
        DishScene s(kBurgerLevel);
        ASSERT_TRUE(PlayUpTo(s, BurgerSteps(), 1)) << "carried " << c.carried;
        s.DragOnto(kSeason + "Salt", kSeason + "BowlSlot");
        s.game.Seconds(2.6);
        EXPECT_EQ(s.Active(kSeason + "OnionBowl"), c.onionAfterFirst) << "carried " << c.carried;
        s.DragOnto(kSeason + "Pepper", kSeason + "BowlSlot");
        s.game.Seconds(2.6);
        EXPECT_TRUE(s.Active(kSeason + "OnionBowl")) << "carried " << c.carried << ": after the second";
    }
    Game::salt::count = 0;
}

}  // namespace
}  // namespace Testing
