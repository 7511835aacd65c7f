// The overlay surfaces as headless runs keep them: toasts and countdowns on the game's frames, panel
// buttons pressed by label or through the pointer, and the record of what was shown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "tests/support/TestGame.h"

namespace Platform {
namespace {

using Kind = OverlaySurfaces::RecordKind;

// Reduces the history to its kinds, so that one comparison checks both the number of events and
// their order; a record's other fields are left out.
std::vector<Kind> Kinds(const OverlaySurfaces& s) {
    std::vector<Kind> kinds;
    for (const OverlaySurfaces::Record& r : s.History())
        kinds.push_back(r.kind);
    return kinds;
}

TEST(OverlaySurfaces, ToastsShowForTheirDurationOneAfterAnotherOnTheGamesFrames) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreEmpty"));
    // A reference to surfaces that belong to this game, so it may be used only while `game` lives.
    OverlaySurfaces& s = OverlaySurfaces::Of(game.GetRuntime());
    EXPECT_EQ(OverlaySurfaces::Current(), &s) << "the running game's surfaces";
    // Both toasts are requested before any frame runs, so the second has to wait for the first;
    // the flag chooses the long duration.
    s.ShowToast("Saved", false);
    s.ShowToast("Level unlocked", true);
    struct Step {
        double seconds;
        const char* showing;  // null: no toast
    };
    // The short toast for 2 s, then the long one for 3.5 s.
    const std::vector<Step> steps = {
        {1.99, "Saved"}, {0.01, "Level unlocked"}, {3.49, "Level unlocked"}, {0.01, nullptr}};
    // Only for the failure messages. The steps add up to 1.99, 2.00, 5.49 and 5.50 s, just before
    // and at the end of each toast.
    double elapsed = 0;
    for (const Step& step : steps) {
        game.Seconds(step.seconds);
        elapsed += step.seconds;
        // Asked for again after each step, since the toast showing changes as frames pass and is
        // null when there is none.
        const OverlaySurfaces::Toast* toast = s.CurrentToast();
        if (!step.showing) {
            EXPECT_EQ(toast, nullptr) << "after " << elapsed << " s";
            continue;
        }
        ASSERT_NE(toast, nullptr) << "after " << elapsed << " s";
        EXPECT_EQ(toast->text, step.showing) << "after " << elapsed << " s";
    }
    // Showing a toast is recorded, its end is not: two toasts leave exactly two records.
    EXPECT_EQ(Kinds(s), (std::vector<Kind>{Kind::ToastShown, Kind::ToastShown}));
}

TEST(OverlaySurfaces, ARewardedPanelsCloseButtonWaitsForItsCountdown) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreEmpty"));
    OverlaySurfaces& s = OverlaySurfaces::Of(game.GetRuntime());
    int rewards = 0, closes = 0;
    PanelContent content;
    content.kind = PanelKind::FullScreen;
    content.title = "Rewarded";
    content.countdownSeconds = 5;
    content.onCountdownEnd = [&] { ++rewards; };
    // Declared before the button because its callback needs the id that ShowPanel returns only
    // later. The callback captures it by reference and so reads the value set below; a copy taken
    // here would stay 0.
    int id = 0;
    // The last argument, true, makes the button wait for the countdown; until then it cannot be
    // pressed.
    content.buttons.push_back({"Close",
                               [&] {
                                   ++closes;
                                   s.ClosePanel(id);
                               },
                               PanelButton::Placement::Corner, true});
    id = s.ShowPanel(std::move(content));

    // One hundredth of a second before the end, 0.01 s is left and the panel still says 1: the
    // seconds left are rounded up, so 0 is not shown early.
    game.Seconds(4.99);
    EXPECT_FALSE(s.PressButton("Close")) << "hidden while the countdown runs";
    EXPECT_EQ(s.Find(id)->CountdownSecondsLeft(), 1);
    EXPECT_EQ(rewards, 0);
    game.Seconds(0.01);
    EXPECT_EQ(rewards, 1) << "the countdown ends at 5 s";
    // Runs on past the end to show that the callback fires once and not on each later frame.
    game.Seconds(1);
    EXPECT_EQ(rewards, 1) << "once";
    EXPECT_TRUE(s.PressButton("Close"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(s.IsOpen(id)) << "its callback closed it";
    EXPECT_FALSE(s.PressButton("Close")) << "no panel shows it any more";
    // The press is recorded before its callback runs, as ButtonPressed comes ahead of the
    // PanelClosed which that callback causes. The two refused presses leave no record.
    EXPECT_EQ(Kinds(s), (std::vector<Kind>{Kind::PanelShown, Kind::CountdownEnded, Kind::ButtonPressed,
                                           Kind::PanelClosed}));
}

TEST(OverlaySurfaces, PressesGoToTheTopmostPanelUnderThePointerAndModalPanelsTakeTheWholeScreen) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreEmpty"));
    OverlaySurfaces& s = OverlaySurfaces::Of(game.GetRuntime());
    std::vector<std::string> pressed;
    PanelContent banner;
    banner.kind = PanelKind::Banner;
    banner.anchor = PanelAnchor::Bottom;
    banner.title = "Banner";
    banner.buttons.push_back({"Open", [&] { pressed.push_back("Open"); }});
    const int bannerId = s.ShowPanel(std::move(banner));
    // The rectangles are copied, so they can still be used after the consent form is added.
    const Engine::Rect bannerRect = s.Find(bannerId)->rect;
    const Engine::Rect openButton = s.Find(bannerId)->buttonRects[0];
    // Screen y grows upwards here, so a panel at the bottom starts at 0.
    EXPECT_EQ(bannerRect.y, 0) << "anchored at the bottom";
    EXPECT_EQ(bannerRect.width, 720) << "as wide as the screen";

    struct Case {
        const char* what;
        Engine::Vector2 down, up;
        bool taken;
        std::vector<std::string> pressed;
    };
    const Engine::Vector2 onOpen = openButton.Center();
    const std::vector<Case> withBanner = {
        {"above the banner: the game's", {360, 640}, {360, 640}, false, {}},
        {"on the banner beside its button",
         {40, bannerRect.height / 2},
         {40, bannerRect.height / 2},
         true,
         {}},
        {"on its button", onOpen, onOpen, true, {"Open"}},
        {"on its button, released away", onOpen, {360, 640}, true, {}},
    };
    // PointerDown tells whether the surfaces took the press or left it to the game. A button's
    // callback runs only when the pointer is also released on it: down on Open and up at (360,
    // 640) is taken but presses nothing.
    for (const Case& c : withBanner) {
        pressed.clear();
        EXPECT_EQ(s.PointerDown(c.down), c.taken) << c.what;
        s.PointerUp(c.up);
        EXPECT_EQ(pressed, c.pressed) << c.what;
    }

    PanelContent consent;
    consent.kind = PanelKind::Consent;
    consent.title = "Your data";
    consent.buttons.push_back({"Agree", [&] { pressed.push_back("Agree"); }});
    consent.buttons.push_back({"Decline", [&] { pressed.push_back("Decline"); }});
    const int consentId = s.ShowPanel(std::move(consent));
    const OverlaySurfaces::Panel& form = *s.Find(consentId);
    ASSERT_EQ(form.buttonRects.size(), 2u);
    // The left button must end before the right one begins, or a point could lie on both.
    EXPECT_LT(form.buttonRects[0].x + form.buttonRects[0].width, form.buttonRects[1].x) << "side by side";
    const Engine::Vector2 onDecline = form.buttonRects[1].Center();
    const std::vector<Case> withConsent = {
        {"anywhere over the consent form", {360, 1200}, {360, 1200}, true, {}},
        {"on the banner's button under the form", onOpen, onOpen, true, {}},
        {"on Decline", onDecline, onDecline, true, {"Decline"}},
    };
    // `onOpen` pressed the banner's button in the cases above; with the form on top the same point
    // is still taken but reaches no button.
    for (const Case& c : withConsent) {
        pressed.clear();
        EXPECT_EQ(s.PointerDown(c.down), c.taken) << c.what;
        s.PointerUp(c.up);
        EXPECT_EQ(pressed, c.pressed) << c.what;
    }
    pressed.clear();
    // PressButton looks for the label and not for a position, so the form covering the screen does
    // not block it as it blocks the pointer.
    EXPECT_TRUE(s.PressButton("Open")) << "by label, the banner's button is still there";
    EXPECT_EQ(pressed, std::vector<std::string>{"Open"});
}

TEST(OverlaySurfaces, EachGameHasItsOwnSurfaces) {
    // Holds only if no earlier test has left a game running.
    EXPECT_EQ(OverlaySurfaces::Current(), nullptr) << "no game runs";
    {
        // The inner scope destroys the first game at its closing brace, before Current is asked
        // again and before the second game starts.
        Testing::TestGame game;
        ASSERT_TRUE(game.Start("CoreEmpty"));
        OverlaySurfaces::Of(game.GetRuntime()).ShowToast("first game", false);
    }
    EXPECT_EQ(OverlaySurfaces::Current(), nullptr) << "gone with its game";
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreEmpty"));
    // The first game recorded a toast, so an empty history shows that the second game does not
    // share its surfaces.
    EXPECT_TRUE(OverlaySurfaces::Of(game.GetRuntime()).History().empty()) << "nothing of the first game";
}

}  // namespace
}  // namespace Platform
