// The start of the program as on a phone: the first loading screen, the splash and the play scene,
// waiting for the privacy policy on a first run and going straight through on a later one.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiText.h"
#include "game/core/GameConstants.h"
#include "game/presentation/LoadingSplash.h"
#include "monetization/Utilities/MonetizationPreferences.h"
#include "platform/sdk/PrivacyPanelDriver.h"
#include "tests/game/GameTestSupport.h"

namespace {

using Game::GameConstants::islevelComplete;
using Game::GameConstants::IsRetry;

// Starts the whole program at its first scene and follows it through the splash into play,
// checking durations, saved flags and the order of loads. The fixture prepares the settings and
// hooks the scene-load event before it starts the game, because the first scene is already part of
// the expected record. The tests then step frames until the active scene changes and compare the
// summed time with the expected bar lengths. Multi-touch and the from-splash flag are static
// state, so each fixture begins with a reset.
class Startup {
public:
    // Multi-touch and both flags start at the opposite of what the splash should leave, so the
    // later checks for off and 0 prove that something wrote them.
    explicit Startup(bool acceptedBefore) {
        Testing::ResetGameState();
        Engine::Input::SetMultiTouchEnabled(true);
        game.Settings().SetInt(IsRetry, 1);
        game.Settings().SetInt(islevelComplete, 1);
        // The stored acceptance has to exist before the start; without it the run counts as a
        // first one and waits at the privacy panel.
        if (acceptedBefore)
            game.Settings().SetInt(
                Monetization::Runtime::Utilities::MonetizationPreferences::PrivacyPolicy.Key, 1);
        // Subscribing after the start would lose "Loading" from the list.
        game.GetRuntime().Scenes().Loaded().Add(
            [this](const Engine::Scene& s) { loads.push_back(s.Name()); });
        started = game.Start();
    }
    std::string Scene() const { return Engine::SceneManager::ActiveSceneName(); }
    std::string Percentage() const {
        return game.Find("Splash/Percentage")->GetComponent<Engine::UiText>()->text;
    }
    // Parsing stops at the percent sign, so "50%" gives 50; text that doesn't begin with a number
    // throws.
    int PercentageValue() const { return std::stoi(Percentage()); }
    // A missing object reads as inactive, the same as a hidden one.
    bool Active(const std::string& path) const {
        Engine::SceneObject* o = game.Find(path);
        return o && o->ActiveInHierarchy();
    }
    // Runs until the active scene changes (or the time is up); returns the seconds it took.
    double SecondsUntilSceneChanges(double limit) {
        // The name is copied before stepping. Running out of time returns about the limit, so
        // callers also check which scene is active.
        const std::string from = Scene();
        double t = 0;
        while (Scene() == from && t < limit) {
            game.Frames(1);
            t += game.FrameSeconds();
        }
        return t;
    }

    // The monetization layer starts itself here, as in the shipped game.
    Testing::TestGame game{Testing::TestGameOptions{.overlay = Testing::TestGame::TestData() / "Startup"}};
    std::vector<std::string> loads;
    bool started = false;
};

TEST(LoadingSequence, FirstRunWaitsForThePolicyThenRunsLoadingSplashAndPlay) {
    Startup s(false);
    ASSERT_TRUE(s.started);
    EXPECT_EQ(s.Scene(), "Loading") << "build index 0 is the first loading screen";
    s.game.Seconds(5);
    EXPECT_EQ(s.Scene(), "Loading") << "nothing loads before the policy is accepted";

    ASSERT_TRUE(Platform::Sdk::PrivacyPanelDriver::Accept(s.game))
        << "the privacy panel shows on a first run";
    EXPECT_NEAR(s.SecondsUntilSceneChanges(5), 2.0, 0.05) << "the first bar fills in its loading duration";
    ASSERT_EQ(s.Scene(), "Splash");
    s.game.Frames(2);
    EXPECT_TRUE(Game::LoadingSplash::isFromSplash);
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled()) << "the splash turns multi-touch off";
    EXPECT_EQ(s.game.Settings().GetInt(IsRetry), 0);
    EXPECT_EQ(s.game.Settings().GetInt(islevelComplete), 0);

    // With the two frames above (0.02 s) this makes 4 s, half of the 8 s fill.
    s.game.Seconds(3.98);
    EXPECT_EQ(s.Percentage(), "50%") << "the count runs over 8 s";
    EXPECT_NEAR(s.SecondsUntilSceneChanges(6), 4.0, 0.05) << "the full bar opens the play scene 8 s in";
    EXPECT_EQ(s.Scene(), "GamePlay");
    s.game.Frames(2);
    EXPECT_TRUE(s.Active("Canvas/LevelSelection")) << "coming from the splash shows the level selection";
    EXPECT_EQ(s.loads, (std::vector<std::string>{"Loading", "Splash", "GamePlay"}));
}

TEST(LoadingSequence, LaterRunGoesStraightThroughAndTheAcceptButtonLoadsOnlyOnce) {
    Startup s(true);
    ASSERT_TRUE(s.started);
    EXPECT_NEAR(s.SecondsUntilSceneChanges(5), 2.0, 0.05)
        << "the accepted policy starts the first bar at once";
    ASSERT_EQ(s.Scene(), "Splash");
    int acceptances = 0;
    // Added once the splash is already enabled, so the counter sees only calls made from here on.
    s.game.Find("Splash")->GetComponent<Game::LoadingSplash>()->callBack.AddListener([&] { ++acceptances; });
    s.game.Seconds(1);

    // The splash's own privacy dialogue: its accept button reaches the splash a second time.
    const int before = s.PercentageValue();
    s.game.Tap(s.game.ScreenOf(*s.game.Find("Splash/PrivacyButton")));
    s.game.Seconds(0.5);
    ASSERT_TRUE(s.Active("Splash/DialogueHolder/PrivacyDialogue"));
    s.game.Tap(s.game.ScreenOf(*s.game.Find("Splash/DialogueHolder/PrivacyDialogue/AcceptButton")));
    s.game.Seconds(0.5);
    EXPECT_FALSE(s.Active("Splash/DialogueHolder")) << "accepting closes the dialogue";
    // The first reading was taken 1 s into the fill, about 12%. A count restarted by the accept
    // button would now stand near 6%, below it.
    EXPECT_GT(s.PercentageValue(), before) << "the count goes on; it does not start again";
    EXPECT_EQ(acceptances, 0) << "the acceptance had already reached the splash when it was enabled";

    // The sum is 5.98 s; a fill restarted on acceptance would still need about 7.5 s.
    EXPECT_NEAR(s.SecondsUntilSceneChanges(10), 8.0 - 1.0 - 0.5 - 0.5 - 0.02, 0.1)
        << "one fill, ending 8 s after the splash began loading";
    // Longer than a whole 8 s fill, so a second one started by the dialogue would have loaded the
    // scene again by now.
    s.game.Seconds(10);
    EXPECT_EQ(s.loads, (std::vector<std::string>{"Loading", "Splash", "GamePlay"}))
        << "one load of the play scene";
}

TEST(LoadingSequence, TheSplashDialoguesReadButtonClicksAndOpensThePolicy) {
    Startup s(true);
    ASSERT_TRUE(s.started);
    s.SecondsUntilSceneChanges(5);
    ASSERT_EQ(s.Scene(), "Splash");
    s.game.Frames(2);
    s.game.Tap(s.game.ScreenOf(*s.game.Find("Splash/PrivacyButton")));
    s.game.Seconds(0.5);
    ASSERT_TRUE(s.Active("Splash/DialogueHolder/PrivacyDialogue"));
    // Drops sounds from opening the dialogue, so the single click counted below belongs to the
    // read button.
    s.game.Audio().ClearRecords();
    s.game.Tap(s.game.ScreenOf(*s.game.Find("Splash/DialogueHolder/PrivacyDialogue/ReadButton")));
    s.game.Frames(1);
    EXPECT_EQ(s.game.Device().openedUrls, std::vector<std::string>{"https://example.com/privacy-policy"})
        << "once, through the button's own link";
    const auto played = s.game.Audio().PlayedClips();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/Button"), 1) << "the splash's click";

    // Called directly, without the button and its link, so an unchanged list shows the method
    // opens no address.
    s.game.Find("Splash")->GetComponent<Game::LoadingSplash>()->VisitWebsite();
    s.game.Frames(1);
    EXPECT_EQ(s.game.Device().openedUrls.size(), 1u) << "VisitWebsite itself only clicks";
}

}  // namespace
