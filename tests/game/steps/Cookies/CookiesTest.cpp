// The cookies' scripts as a player meets them: the fridge opened twice, a mixer pressed before its
// ingredients are in, six moulds filled and lifted, cookies put on the chocolate in any order, and the
// lamp that remembers whether it was left on.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/SoundManager.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameServices.h"
#include "game/steps/Cookies/AddCreamShape.h"
#include "game/steps/Cookies/MixingCookiesDough.h"
#include "game/steps/Cookies/RemoveModles.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

// Each test builds its own DishScene on level 5, skips to the step it needs, then presses objects
// by scene path and reads back script fields, colliders and the level's counters. TaskCount tells
// which step is showing and completedTasks how many parts of it are in, so a wrong or doubled
// report shows up as a number. The skips are asserted because the lookups after them rely on that
// step being ready. Timed waits belong to the scenarios: a tap made before a clip or jump has
// ended would test something else.
const std::string kCookies = "Cookies/Play/";
// Tests count moulds from 0 while the scene numbers them from 1, so index 0 gives
// "Cookies/Play/FillTheMoulds/Mould1".
std::string MouldPath(int i) {
    return kCookies + "FillTheMoulds/Mould" + std::to_string(i + 1);
}
// Takes the same index as MouldPath; the spoon is aimed at this object, while taps and collider
// checks use the mould.
std::string FillingPath(int i) {
    return kCookies + "FillTheMoulds/Cookie" + std::to_string(i + 1);
}
std::string CookiePath(int i) {
    return kCookies + "ChocolateCookies/Cookie" + std::to_string(i + 1);
}

TEST(Cookies, TheFridgeReportsOnceHoweverOftenItIsTapped) {
    DishScene s(5);
    ASSERT_TRUE(s.SkipTo(1));
    int reports = 0;
    // Listening on the fridge's own handler keeps parts reported through other handlers out of the
    // count.
    s.Get<Game::TaskHendler>(kCookies + "OpenTheFridge/Fridge").OnComplete.AddListener([&] { ++reports; });
    s.Tap(kCookies + "OpenTheFridge/Fridge");
    s.Tap(kCookies + "OpenTheFridge/Fridge");
    // Two taps come back to back and the third after a pause, so both an immediate repeat and a
    // later one are covered.
    s.game.Seconds(0.1);
    s.Tap(kCookies + "OpenTheFridge/Fridge");
    EXPECT_EQ(reports, 1) << "one part for opening the fridge";
    EXPECT_GT(s.Find("Cookies/Play/DoughCorner").GetTransform().LocalPosition().x, 50)
        << "the dough corner moved out of view";
    EXPECT_TRUE(s.ReachStep(2)) << "the next step";
}

TEST(Cookies, APressBeforeTheIngredientsAreInLeavesTheLoopChannelAlone) {
    DishScene s(5);
    ASSERT_TRUE(s.SkipTo(3));
    // Step 4 is the mixer; its ingredients take 1.2 s to drop in once the step shows.
    s.Get<Game::TaskHendler>("Cookies").CompleteTask();
    // The wait ends as soon as the transition does, while the ingredients are still dropping; the
    // assertion that isPlayAble is false depends on that.
    ASSERT_TRUE(s.Until([&] { return s.Level()->TaskCount == 4 && !s.Level()->InTransition(); }, 5));
    auto& mixer = s.Get<Game::MixingCookiesDough>(kCookies + "MixTheDough/Mixer");
    ASSERT_FALSE(mixer.isPlayAble);
    Engine::AudioSource& loop = *Game::GameManager::Instance()->soundManager->_loopSource;
    const Engine::AudioClip* other = mixer.EffectSound;
    // Starts the loop from outside the mixer. If the ignored press or its release stopped the
    // channel, IsPlaying would turn false below.
    Game::ServiceLocator::Services().Audio().PlayLoopingSound(other, 1);
    ASSERT_TRUE(loop.IsPlaying());

    s.Press(kCookies + "MixTheDough/Mixer");
    s.game.Frames(5);
    s.Release();
    EXPECT_TRUE(loop.IsPlaying()) << "the ignored touch stops nobody's loop";
    EXPECT_FALSE(mixer.isHolding) << "and mixes nothing";
    EXPECT_FLOAT_EQ(s.Fill(kCookies + "MixTheDough/FillCanvas/FillBar/Fill"), 0);

    ASSERT_TRUE(s.Until([&] { return mixer.isPlayAble; }, 3)) << "the ingredients' clip makes it playable";
    s.Press(kCookies + "MixTheDough/Mixer");
    EXPECT_TRUE(mixer.isHolding) << "now a press mixes";
    // The result of this wait is not checked; if mixing never finished, the TaskCount check at the
    // end would fail instead.
    s.Until([&] { return mixer.isAnimationComplet; }, 6);
    s.Release();
    EXPECT_FALSE(loop.IsPlaying()) << "its own release stops its sound";
    EXPECT_TRUE(s.Until([&] { return s.Level()->TaskCount == 5; }, 3)) << "mixed";
}

TEST(Cookies, SixMouldsTakeOneSpoonfulEachAndALiftedMouldStaysOutOfPlay) {
    DishScene s(5);
    ASSERT_TRUE(s.SkipTo(5));
    const std::string spoonPath = kCookies + "FillTheMoulds/Spoon";
    auto& spoon = s.Get<Game::AddCreamShape>(spoonPath);
    const auto& level = s.Find(kCookies + "FillTheMoulds/DoughBowl/DoughLevel").GetTransform();
    // Drags the spoon so that its tip lands on mould i.
    auto fill = [&](int i) {
        // The drag places the pivot, not the tip, so the tip's offset is taken off the target:
        // with the tip 1 unit right of the pivot, the pivot has to end 1 unit left of the filling.
        const Engine::Vector3 tip = s.Find(spoonPath + "/SpoonTip").GetTransform().Position();
        const Engine::Vector3 pivot = spoon.GetTransform().Position();
        const Engine::Vector3 to = s.Find(FillingPath(i)).GetTransform().Position() - (tip - pivot);
        s.game.Drag(s.ScreenOf(spoonPath), s.game.ToScreen(to), 12);
        // Lets the pouring run out before the next action, since the checks and the next drag
        // expect a spoon at rest.
        s.game.Seconds(3.6);
    };

    fill(0);
    EXPECT_EQ(spoon.Count, 1);
    EXPECT_EQ(s.Level()->completedTasks, 1) << "one part per mould";
    s.Tap(spoonPath);
    s.game.Seconds(0.3);
    s.Tap(spoonPath);
    s.game.Seconds(0.3);
    EXPECT_TRUE(spoon.isSpoonFilled);
    EXPECT_FLOAT_EQ(level.LocalPosition().y, 0.24f) << "one scoop moved the level, a second press does not";
    // The refused spoonful is not lost: the spoon is still filled afterwards, and the loop below
    // starts with it on the second mould.
    fill(0);
    EXPECT_EQ(spoon.Count, 1) << "a full mould takes no second spoonful";
    EXPECT_TRUE(spoon.isSpoonFilled) << "the spoon stays filled";
    EXPECT_EQ(s.Level()->completedTasks, 1);

    // No separate tap comes between these fills; the press that begins each drag is the only one
    // the spoon gets.
    for (int i = 1; i < 6; ++i)
        fill(i);
    EXPECT_EQ(s.Level()->completedTasks, 7) << "six moulds and one more part";
    EXPECT_FLOAT_EQ(spoon.GetTransform().LocalScale().x, 0) << "the spoon has shrunk away";
    EXPECT_TRUE(s.Get<Game::RemoveModles>(MouldPath(0)).hint.front()->ActiveInHierarchy())
        << "the first mould's hint";
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(s.Get<Engine::BoxCollider2D>(MouldPath(i)).IsEnabled())
            << "mould " << i + 1 << " tappable";

    // Each lift adds one part to the 7 already in, so this one makes 8 and the sixth makes 13,
    // which ends the step.
    s.Tap(MouldPath(0));
    for (int i = 1; i < 6; ++i)
        EXPECT_FALSE(s.Get<Engine::BoxCollider2D>(MouldPath(i)).IsEnabled())
            << "mould " << i + 1 << " while 1 lifts";
    s.game.Seconds(0.7);
    EXPECT_EQ(s.Level()->completedTasks, 8);
    s.Tap(MouldPath(1));
    s.game.Seconds(0.7);
    // A lift switches the other moulds off and then on again, and that switching on has to leave
    // out the moulds already lifted.
    EXPECT_FALSE(s.Get<Engine::BoxCollider2D>(MouldPath(0)).IsEnabled())
        << "the lifted first mould stays out of play after the second one's lift";
    EXPECT_TRUE(s.Get<Engine::BoxCollider2D>(MouldPath(2)).IsEnabled()) << "the others are back";
    for (int i = 2; i < 6; ++i) {
        s.Tap(MouldPath(i));
        s.game.Seconds(0.7);
    }
    EXPECT_TRUE(s.Until([&] { return s.Level()->TaskCount == 6; }, 3)) << "thirteen parts: the step is done";
}

TEST(Cookies, ACookieAlreadyOnTheChocolateDoesNotBlockTheOthers) {
    DishScene s(5);
    ASSERT_TRUE(s.SkipTo(6));
    s.Tap(CookiePath(0));
    s.game.Seconds(1.2);
    s.Tap(CookiePath(1));
    s.game.Seconds(1.2);
    ASSERT_EQ(s.Level()->completedTasks, 2);
    // The second cookie's finish switched the first one's collider on again, at its place on the chocolate.
    s.Tap(CookiePath(0));
    // Gives the repeated tap time to run its course. Were it to switch the other colliders off
    // without giving them back, the third cookie would be stuck.
    s.game.Seconds(1.2);
    EXPECT_TRUE(s.Get<Engine::BoxCollider2D>(CookiePath(2)).IsEnabled())
        << "the third cookie can still be played";
    s.Tap(CookiePath(2));
    s.game.Seconds(1.2);
    EXPECT_TRUE(s.Active(kCookies + "ChocolateCookies/Sparkles")) << "all on: the final sparkle";
    EXPECT_TRUE(s.Until([&] { return s.Level()->IsCompleted(); }, 3)) << "three parts: the level is won";
}

TEST(Cookies, TheLampRemembersItWasLeftOnAndStaysSilentWithSoundOff) {
    // The first two fields are stored before the step opens; nightAlpha and relaxing are what the
    // night shade and the relaxing sound must then show.
    struct Case {
        int lightCount, soundStatus;
        float nightAlpha;
        bool relaxing;
    };
    // A soundStatus of 0 means sound on: with LightCount 1 the relaxing sound plays for status 0
    // and stays off for status 1.
    for (const Case c : {Case{1, 0, 1, true}, Case{1, 1, 1, false}, Case{0, 0, 0, false}}) {
        const std::string name =
            "LightCount " + std::to_string(c.lightCount) + ", soundStatus " + std::to_string(c.soundStatus);
        DishScene s(5);
        // Daylight first, as a player gets it: the night's relaxing sound stops.
        ASSERT_TRUE(s.ReachStep(0)) << name;
        s.Tap(kCookies + "TurnOnTheLight/Lamp");
        s.game.Seconds(1.6);
        ASSERT_TRUE(s.SkipTo(5)) << name;
        // Stored while step 5 is still showing, because step 6 must open in the state these values
        // describe.
        Engine::StoredSettings::SetInt(Game::GameConstants::LightCount, c.lightCount);
        Engine::StoredSettings::SetInt(Game::GameConstants::soundStatus, c.soundStatus);
        s.Get<Game::TaskHendler>("Cookies").CompleteTask();
        // With the call above this makes 13 parts, the number the mould step takes: six fills, one
        // more part and six lifts.
        for (int i = 1; i < 13; ++i)
            s.Get<Game::TaskHendler>("Cookies").CompleteTask();
        ASSERT_TRUE(s.Until([&] { return s.Level()->TaskCount == 6 && !s.Level()->InTransition(); }, 5))
            << name;
        s.game.Seconds(0.15);
        EXPECT_FLOAT_EQ(s.Get<Engine::SpriteRenderer>(kCookies + "NightShade").color.a, c.nightAlpha) << name;
        EXPECT_EQ(s.Active(kCookies + "RelaxingSound"), c.relaxing) << name;

        s.Tap(kCookies + "ChocolateCookies/TableLamp");
        s.game.Seconds(0.2);
        EXPECT_EQ(Engine::StoredSettings::GetInt(Game::GameConstants::LightCount), 1 - c.lightCount)
            << name << ": a tap switches and stores";
        EXPECT_FLOAT_EQ(s.Get<Engine::SpriteRenderer>(kCookies + "NightShade").color.a, 1 - c.nightAlpha)
            << name;
        // After the tap the sound runs only if the lamp went from 0 to 1 with sound on. The case
        // {0, 0} therefore ends with it active, and {1, 0} ends silent.
        EXPECT_EQ(s.Active(kCookies + "RelaxingSound"), c.lightCount == 0 && c.soundStatus == 0) << name;
    }
}

}  // namespace
}  // namespace Testing
