// The rate-us prompt in the middle of the first level: the stars the player picks, the store's review
// for a top rating (also when the store answers slowly), and the ways out without a review.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "game/analytics/AnalyticsJournal.h"
#include "game/core/GameConstants.h"
#include "game/presentation/InAppReviewManager.h"
#include "game/presentation/TimeManager.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "platform/sdk/SimulatedSdks.h"
#include "tests/game/GameTestSupport.h"

namespace {

using Game::GameConstants::IsRating;
using Game::GameConstants::VisibleLevel;
using Platform::Sdk::SimulatedSdks;
using Platform::Sdk::StoreReviewStandIn;

// Plays the first level up to the rating prompt, answers it in different ways and checks the
// results in the scene, the analytics journal and the simulated store's call log. Four or five
// stars lead to a store review, while lower ratings and a refusal only close the panel. The
// panel's closing and the store's answer run on separate clocks, so the tests step time past each
// of them in turn. Store adjustments are shared by the whole process and are cleared when the
// fixture ends.
constexpr const char* Panel = "Canvas/RateUsPanel";

struct RateUs : Testing::PlayScene {
    RateUs() : PlayScene({{Game::GameConstants::Level, 1}, {VisibleLevel, 1}}) {
        // The base class has already set up the play scene here; the flag only has to be on before
        // the first step is finished.
        Monetization::Runtime::RemoteConfig::RemoteConfigManager::Configuration().IsToShowRateUSPanel = true;
    }
    // Also runs when a failed ASSERT leaves the test early, so a slow store set for one test
    // doesn't carry over into the next.
    ~RateUs() { SimulatedSdks::SetAdjustments(nullptr); }

    // Plays the first of the test level's three steps; the prompt opens at the transition after it.
    void OpenPrompt() {
        game.Seconds(1);
        game.Drag(ScreenOf("TestLevel/Play/Step1/Apple"), ScreenOf("TestLevel/Play/Step1/Bowl"), 12);
        game.Seconds(1.5);
    }
    Game::InAppReviewManager& Manager() { return *Find(Panel)->GetComponent<Game::InAppReviewManager>(); }
    bool TimerRunning() { return Find("LevelTimer")->GetComponent<Game::TimeManager>()->isRunning; }
    void TapStar(int n) { game.Tap(ScreenOf(std::string(Panel) + "/Star" + std::to_string(n))); }
    const Platform::Sdk::CallLog& Store() { return SimulatedSdks::Instance().storeReview.calls; }
    Platform::OverlaySurfaces& Overlay() { return Platform::OverlaySurfaces::Of(game.GetRuntime()); }
    // Looks for the panel's kind, since other panels on the overlay must not count as the store's
    // prompt.
    bool PromptShown() {
        auto panels = Overlay().Panels();
        return std::any_of(panels.begin(), panels.end(), [](const Platform::OverlaySurfaces::Panel& p) {
            return p.content.kind == Platform::PanelKind::ReviewPrompt;
        });
    }
    // Frames until the store's review prompt shows (at most 3 s); the frames waited, or -1.
    int RunUntilPrompt() {
        // Checks before stepping, so a prompt already on the overlay gives 0; callers therefore
        // test for at least 0, not for more than 0.
        for (int i = 0; i < 300; ++i) {
            if (PromptShown()) return i;
            game.Frames(1);
        }
        return -1;
    }
    // Compares whole path elements of "Extras" events, so a text that merely contains the wanted
    // one doesn't match.
    static bool Reported(const std::string& text) {
        for (const Game::AnalyticsEvent& e : Game::AnalyticsJournal::Events())
            if (e.name == "Extras" && std::find(e.path.begin(), e.path.end(), text) != e.path.end())
                return true;
        return false;
    }
};

TEST(RateUs, TopRatingHandsOverToTheStoreReview) {
    RateUs r;
    r.OpenPrompt();
    ASSERT_TRUE(r.Active(Panel)) << "the prompt opens at half the steps of the first level";
    EXPECT_FALSE(r.TimerRunning()) << "the timer waits while the prompt shows";

    r.TapStar(5);
    // Just past the 0.5 s between the tap and the thank-you.
    r.game.Seconds(0.55);
    EXPECT_TRUE(r.Active(std::string(Panel) + "/ThanksText"));
    EXPECT_FALSE(r.Active(std::string(Panel) + "/Star1"));
    EXPECT_EQ(r.Setting(IsRating), 1);
    EXPECT_TRUE(RateUs::Reported("5 Stars"));
    EXPECT_TRUE(r.Store().Contains("requestReviewFlow"));

    // Now 1.45 s after the tap, past the close at 0.5 + 0.8 = 1.3 s.
    r.game.Seconds(0.9);
    EXPECT_FALSE(r.Active(Panel)) << "the panel closes 0.8 s after the thank-you";
    EXPECT_FALSE(r.Active("Canvas/NotClickCollider"));
    EXPECT_TRUE(r.TimerRunning());
    r.game.Seconds(0.5);
    ASSERT_TRUE(r.PromptShown()) << "the store's review prompt is on the overlay";
    EXPECT_TRUE(r.Overlay().PressButton(StoreReviewStandIn::SubmitButton));
    r.game.Frames(2);
    EXPECT_TRUE(r.Store().Contains("launchReviewFlow done"));
    EXPECT_FALSE(r.PromptShown());
}

TEST(RateUs, ASlowStoreStillGetsItsLaunchAfterThePanelClosed) {
    // Set before the fixture exists, so the delay is in force from the start of the game.
    SimulatedSdks::SetAdjustments([](Platform::Sdk::SimulationSettings& s) { s.reviewRequestLatency = 3; });
    RateUs r;
    r.OpenPrompt();
    r.TapStar(4);
    r.game.Seconds(1.5);
    ASSERT_FALSE(r.Active(Panel));
    EXPECT_FALSE(r.PromptShown()) << "the store has not answered yet";
    // Four seconds after the tap in all. The request went out within about 0.5 s of it, so a 3 s
    // answer arrives by about 3.5 s, long after the panel closed at 1.3 s; the waiting review must
    // outlive the panel.
    r.game.Seconds(2.5);
    ASSERT_TRUE(r.PromptShown()) << "the review still launches";
    // Putting the review off ends the flow too: the log gets the same "done" entry as after a
    // submit.
    r.Overlay().PressButton(StoreReviewStandIn::LaterButton);
    r.game.Frames(2);
    EXPECT_TRUE(r.Store().Contains("launchReviewFlow done"));
}

TEST(RateUs, LowRatingsAndNoThanksCloseWithoutAReview) {
    struct Case {
        const char* name;
        void (*act)(RateUs&);
        const char* reported;
    };
    // Three stars are tried both by tap and by a direct StarsClick call, the path that also serves
    // top ratings, to show that the method itself turns low values away from the store.
    const Case cases[] = {
        {"three stars tapped", [](RateUs& r) { r.TapStar(3); }, "3 Stars"},
        {"three stars through the review path", [](RateUs& r) { r.Manager().StarsClick(3); }, "3 Stars"},
        {"no thanks",
         [](RateUs& r) {
             r.game.Seconds(3.1);  // the button has scaled in
             r.game.Tap(r.ScreenOf(std::string(Panel) + "/NoThanksBtn"));
         },
         "NoThanks"},
    };
    for (const Case& c : cases) {
        RateUs r;
        r.OpenPrompt();
        ASSERT_TRUE(r.Active(Panel)) << c.name;
        c.act(r);
        r.game.Seconds(1.5);
        EXPECT_FALSE(r.Active(Panel)) << c.name;
        EXPECT_TRUE(r.TimerRunning()) << c.name;
        EXPECT_EQ(r.Setting(IsRating), 0) << c.name;
        EXPECT_TRUE(RateUs::Reported(c.reported)) << c.name;
        // Gives a late request time to appear before its absence is checked.
        r.game.Seconds(2);
        EXPECT_FALSE(r.Store().Contains("requestReviewFlow")) << c.name;
        EXPECT_FALSE(r.PromptShown()) << c.name;
    }
}

// One rating per showing of the panel: a second tap during the 0.5 s before the thank-you changes
// nothing (no second report, no second store review, which would share the first one's ticket).
TEST(RateUs, ASecondTapBeforeTheThankYouChangesNothing) {
    RateUs r;
    r.OpenPrompt();
    ASSERT_TRUE(r.Active(Panel));
    r.TapStar(4);
    // Inside the 0.5 s wait, when the first rating is taken but the stars are still on screen.
    r.game.Seconds(0.2);
    r.TapStar(5);
    int lit = 0;
    for (const Engine::Ref<Engine::UiImage>& star : r.Manager().AllStars)
        lit += star->sprite == r.Manager().GoldStar ? 1 : 0;
    EXPECT_EQ(lit, 4) << "the stars of the first tap stay";
    r.game.Seconds(1.5);
    EXPECT_TRUE(RateUs::Reported("4 Stars"));
    EXPECT_FALSE(RateUs::Reported("5 Stars")) << "one rating reported";
    // Counts entries, because Contains would not notice a duplicate request.
    const auto calls = r.Store().Entries();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "requestReviewFlow"), 1) << "one review request";
    EXPECT_FALSE(r.Active(Panel));
    EXPECT_TRUE(r.TimerRunning());
    ASSERT_GE(r.RunUntilPrompt(), 0);
    r.Overlay().PressButton(StoreReviewStandIn::SubmitButton);
    // Leaves time for a second prompt to come up after the first is answered.
    r.game.Seconds(1);
    EXPECT_FALSE(r.PromptShown()) << "one prompt, answered";
}

// The store review started twice at once (CallRateUs is designer-bound): each run launches with the
// ticket the store gave it, and both end.
TEST(RateUs, TwoStoreReviewsAtOnceEachLaunchWithTheirOwnTicket) {
    RateUs r;
    r.OpenPrompt();
    r.Manager().CallRateUs();
    r.game.Seconds(0.05);
    r.Manager().CallRateUs();
    for (int prompt = 0; prompt < 2; ++prompt) {
        ASSERT_GE(r.RunUntilPrompt(), 0) << "prompt " << prompt + 1;
        r.Overlay().PressButton(StoreReviewStandIn::SubmitButton);
        // Lets the answered prompt leave the overlay, or the next round could find the same one
        // again.
        r.game.Frames(2);
    }
    r.game.Seconds(1);
    const auto calls = r.Store().Entries();
    // Tickets are counted separately: two launches sharing the first ticket would give 2 and 0
    // here, though the total would still be right.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "launchReviewFlow ticket 1"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "launchReviewFlow ticket 2"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "launchReviewFlow done"), 2);
}

TEST(RateUs, ExactlyTheChosenNumberOfStarsLights) {
    // Six goes one past the five stars and must light just five. Each value gets a new fixture, as
    // a panel takes one rating per showing.
    for (int a = 1; a <= 6; ++a) {
        RateUs r;
        r.OpenPrompt();
        Game::InAppReviewManager& m = r.Manager();
        // Three belongs to this branch, whatever the method's name suggests.
        if (a < 4)
            m.ShowForlessThenThreeStart(a);
        else
            m.StarsClick(a);
        // No frame runs between the call and this count, so the stars have to change within the
        // call itself.
        int lit = 0;
        for (const Engine::Ref<Engine::UiImage>& star : m.AllStars)
            lit += star->sprite == m.GoldStar ? 1 : 0;
        EXPECT_EQ(lit, std::min(a, 5)) << "a = " << a;
    }
}

}  // namespace
