// Consent gathering through the consent platform's stand-in, from the start-up's call two seconds after
// the analytics services start: the outcome for each region and answer, the two stored flags read from
// the TCF keys, their propagation to Firebase, AppLovin MAX, Adjust and AdMob's requests, and the game's
// freeze while the form has the screen, lifted in every outcome.

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/device/Application.h"
#include "engine/runtime/Runtime.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Configurations/ConfigurationLoader.h"
#include "monetization/Configurations/ConsentConfiguration.h"
#include "monetization/Consent/Core/ConsentManager.h"
#include "monetization/Consent/Privacy/ConsentPreferencesButton.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "tests/monetization/LayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Platform::Sdk::SimulationSettings;
using Platform::Sdk::UmpSimulation;
using Region = UmpSimulation::Region;

// The start of the log line that reports an outcome. Tests add the expected outcome to it, or wait
// for the prefix alone when either outcome will do.
constexpr const char* kResponse = "[Consent] Response : ";

// A later launch (the policy accepted before), so consent is gathered two seconds after the start.
LayerSetup ConsentLaunch(std::function<void(SimulationSettings&)> world,
                         std::vector<std::pair<std::string, int>> ints = {},
                         std::vector<std::pair<std::string, std::string>> strings = {}) {
    // These two stored values make the run a later launch with the policy accepted; they go in
    // front of the values the test passes. The world function is handed on untouched and sets up
    // the simulated services.
    ints.insert(ints.begin(), {{"ZelPrefs_PrivacyPolicy", 1}, {"ZelPrefs_SessionCount", 1}});
    return {.ints = std::move(ints), .strings = std::move(strings), .world = std::move(world)};
}

Platform::OverlaySurfaces& Overlay(LayerGame& g) {
    return Platform::OverlaySurfaces::Of(g.game->GetRuntime());
}

// The privacy options form is a panel of the same kind, so this also answers true for that form,
// and later tests use it for both.
bool ConsentFormShown(LayerGame& g) {
    for (const Platform::OverlaySurfaces::Panel& panel : Overlay(g).Panels())
        if (panel.content.kind == Platform::PanelKind::Consent) return true;
    return false;
}

// Gives the complete last entry that begins with the prefix, so that an earlier call with other
// values does not hide the current state. Without a match the result is empty and a comparison
// with an expected call fails.
std::string LastCall(const Platform::Sdk::CallLog& log, std::string_view prefix) {
    std::string last;
    for (const std::string& e : log.Entries())
        if (e.starts_with(prefix)) last = e;
    return last;
}

// The "npa" extra of AdMob's last interstitial request, and how many requests there were.
std::pair<std::string, int> LastAdMobNpa(LayerGame& g) {
    std::pair<std::string, int> last{"none", 0};
    // The value starts five characters after the place found, which is the length of " npa=", and
    // runs to the end of the entry. Only interstitial loads that carry the marker raise the count;
    // with none, the result stays at "none" and 0.
    for (const std::string& e : g.Sdks().adMob.calls.Entries())
        if (const size_t at = e.find(" npa="); e.starts_with("load interstitial") && at != std::string::npos)
            last = {e.substr(at + 5), last.second + 1};
    return last;
}

// Each case starts a new game with its own simulated consent platform, brings the consent step to
// its outcome and then compares the stored flags with the last call made to each service. It ends
// with a new AdMob request and a further loss of focus, to show that the answer is used and the
// freeze does not return.
TEST(ConsentFlow, EachOutcomeIsStoredPropagatedToEverySdkAndLiftsTheFreeze) {
    struct Case {
        const char* name;
        Region region;
        // The button pressed on the form, or none when no form may show.
        const char* press;
        // One character stands for one purpose, in order. A 0 in the seventh place turns
        // personalisation off, and so does a text of nine characters, in which the last two
        // purposes have no entry.
        std::string purposes = "11111111111";
        std::optional<std::string> updateError = {};
        std::optional<std::string> loadError = {};
        std::optional<std::string> showError = {};
        // The application loses its focus while the form loads (the home button), before any outcome.
        bool focusLostWhileLoading = false;
        std::string response;
        // The defaults describe an outcome without an answer. An update, load or show error in the
        // EEA therefore still expects the European flag at 0 and personalisation on, because no
        // answer was read.
        bool europe = false;
        bool personalised = true;
    };
    // A load error and a show error are both reported as ShowError, so only the message tells them
    // apart. Designated initialisers must follow the order of the fields in Case; a new field has
    // to be placed with that in mind.
    const Case cases[] = {
        {.name = "EEA, consented",
         .region = Region::EEA,
         .press = "Consent",
         .response = "Obtained Successfully",
         .europe = true},
        {.name = "UK, refused",
         .region = Region::UK,
         .press = "Do not consent",
         .response = "Obtained Successfully",
         .europe = true,
         .personalised = false},
        {.name = "EEA, purpose 7 refused",
         .region = Region::EEA,
         .press = "Consent",
         .purposes = "11111101111",
         .response = "Obtained Successfully",
         .europe = true,
         .personalised = false},
        {.name = "EEA, nine purposes only",
         .region = Region::EEA,
         .press = "Consent",
         .purposes = "111111111",
         .response = "Obtained Successfully",
         .europe = true,
         .personalised = false},
        {.name = "other region, no form",
         .region = Region::Other,
         .press = nullptr,
         .response = "CanRequestAds"},
        {.name = "update error",
         .region = Region::EEA,
         .press = nullptr,
         .updateError = "Network error",
         .response = "UpdateError : Network error"},
        {.name = "form load error",
         .region = Region::EEA,
         .press = nullptr,
         .loadError = "Form unavailable",
         .response = "ShowError : Form unavailable"},
        {.name = "form show error",
         .region = Region::EEA,
         .press = nullptr,
         .showError = "The form could not be shown",
         .response = "ShowError : The form could not be shown"},
        {.name = "focus lost while the form loads, then a load error",
         .region = Region::EEA,
         .press = nullptr,
         .loadError = "Form unavailable",
         .focusLostWhileLoading = true,
         .response = "ShowError : Form unavailable"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        LayerSetup setup = ConsentLaunch([&](SimulationSettings& s) {
            s.ump.region = c.region;
            s.ump.consentPurposes = c.purposes;
            s.ump.updateError = c.updateError;
            s.ump.loadError = c.loadError;
            s.ump.showError = c.showError;
            // No interstitial anywhere: asking AdMob for one makes it request a new one.
            s.admob.interstitial.fill = {"no-fill"};
            s.max.interstitial.fill = {"no-fill"};
        });
        // Interstitials are not paced, so the request follows the ask at once.
        setup.files.push_back(
            {"Configurations/DefaultRemoteSettings.json", R"({"NextInterstitialDelay": 0})"});
        LayerGame g(setup);
        ASSERT_TRUE(g.started) << c.name;
        const std::string response = std::string(kResponse) + c.response;
        if (c.focusLostWhileLoading) {
            ASSERT_GE(g.RunUntil(
                          [&] { return log.Contains("[Consent] Trying to load and show consent form."); }, 4),
                      0)
                << c.name;
            // The frame after each change lets the game handle the loss and the return of focus
            // separately. Regaining the focus must not lift the freeze, since the form is still
            // loading and no outcome has come.
            g.game->GetRuntime().SetFocused(false);
            g.game->Frames(1);
            g.game->GetRuntime().SetFocused(true);
            g.game->Frames(1);
            EXPECT_EQ(Engine::Time::TimeScale(), 0) << c.name << ": frozen until the outcome";
            EXPECT_TRUE(Engine::AudioSystem::IsPaused()) << c.name;
        }
        if (c.press) {
            ASSERT_GE(g.RunUntil([&] { return ConsentFormShown(g); }, 4), 0) << c.name;
            // The freeze is looked at two frames after the panel appears, not in the frame that
            // first shows it.
            g.game->Frames(2);
            EXPECT_EQ(Engine::Time::TimeScale(), 0) << c.name << ": the game stops behind the form";
            EXPECT_TRUE(Engine::AudioSystem::IsPaused()) << c.name;
            // Before an answer the stored flag is 1 even in the cases that end in a refusal, and
            // AdMob's npa extra is its opposite: "0" while personalised, "1" after a refusal.
            EXPECT_EQ(g.Int("ZelPrefs_PersonalizedAds"), 1) << c.name << ": personalised until an answer";
            EXPECT_EQ(LastAdMobNpa(g).first, "0")
                << c.name << ": requests before the answer are personalised";
            ASSERT_TRUE(Overlay(g).PressButton(c.press)) << c.name;
        }
        // The capture covers the whole run, so the wait ends at once if the response was logged
        // earlier. The limit of 5 leaves room for the cases without a form, which reach this point
        // before consent gathering has even begun.
        ASSERT_GE(g.RunUntil([&] { return log.Contains(response); }, 5), 0) << c.name << ": " << response;
        g.game->Frames(1);
        EXPECT_FALSE(ConsentFormShown(g)) << c.name;
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << c.name << ": the freeze is lifted";
        EXPECT_FALSE(Engine::AudioSystem::IsPaused()) << c.name;
        // The freeze comes with a loss of focus, not with the request for consent. The plain load
        // error and the show error take no focus away, so neither may log a time scale of 0.
        EXPECT_EQ(log.Contains("[AppCycle] TimeScale : 0"), c.press != nullptr || c.focusLostWhileLoading)
            << c.name;

        EXPECT_EQ(g.Int("ZelPrefs_HasUserConsent"), 1) << c.name << ": every outcome records the step";
        EXPECT_EQ(g.Int("ZelPrefs_ConsentEuropeanArea"), c.europe ? 1 : 0) << c.name;
        EXPECT_EQ(g.Int("ZelPrefs_PersonalizedAds"), c.personalised ? 1 : 0) << c.name;
        const char* status = c.personalised ? "Granted" : "Denied";
        // The three Firebase consent types share one status: placeholder {0} is used three times,
        // so a refusal must read Denied in all of them.
        EXPECT_EQ(LastCall(g.Sdks().firebaseAnalytics.calls, "setConsent"),
                  fmt::format("setConsent AdStorage={0} AdUserData={0} AdPersonalization={0}", status))
            << c.name;
        const auto& max = g.Sdks().appLovinMax.calls;
        // Do-not-sell is the reverse of the personalised flag, while setHasUserConsent below
        // follows it directly.
        EXPECT_EQ(LastCall(max, "setDoNotSell"), c.personalised ? "setDoNotSell false" : "setDoNotSell true")
            << c.name;
        EXPECT_EQ(LastCall(max, "setHasUserConsent"),
                  c.personalised ? "setHasUserConsent true" : "setHasUserConsent false")
            << c.name;
        const char* p = c.personalised ? "1" : "0";
        // The first value follows the region and the other two follow the answer. A refusal in the
        // UK gives 1, 0, 0; the region without a form gives 0, 1, 1.
        EXPECT_EQ(LastCall(g.Sdks().adjust.calls, "trackThirdPartySharing"),
                  fmt::format("trackThirdPartySharing google_dma.eea={} google_dma.ad_personalization={} "
                              "google_dma.ad_user_data={}",
                              c.europe ? "1" : "0", p, p))
            << c.name;
        EXPECT_TRUE(log.Contains("[Adjust] Consent Applied")) << c.name;

        g.RunSeconds(1.1);  // the first request's no-fill is in (it takes 1 s)
        // The count is taken after the outstanding request has ended and before the game asks for
        // an interstitial, so the increase below can be put down to that one ask.
        const int requests = LastAdMobNpa(g).second;
        Monetization::Runtime::Ads::AdsManager::ShowInterstitial("LevelComplete");
        g.game->Frames(1);
        // Comparing the pair checks the value and the number together. After a refusal with one
        // earlier request, the result must be "1" and 2: without a new request, the old npa value
        // would be read again.
        EXPECT_EQ(LastAdMobNpa(g), std::make_pair(std::string(c.personalised ? "0" : "1"), requests + 1))
            << c.name << ": the next request carries the answer";

        // A later focus loss (the home button, an advertisement) is not the form's: nothing freezes.
        g.game->GetRuntime().SetFocused(false);
        g.game->Frames(2);
        g.game->GetRuntime().SetFocused(true);
        g.game->Frames(2);
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << c.name << ": no freeze after the outcome";
        EXPECT_FALSE(Engine::AudioSystem::IsPaused()) << c.name;
    }
}

// The pause and the mute are separate settings, and the time scale found before the freeze must
// come back. The test uses 0.5 because a restore to a fixed 1 would go unnoticed with the normal
// scale.
TEST(ConsentFlow, TheFreezeFollowsTheConfigurationAndRestoresTheEarlierTimeScale) {
    struct Case {
        bool pauseTimeScale;
        bool muteAudio;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        LogCapture log;
        LayerSetup setup = ConsentLaunch([](SimulationSettings& s) { s.ump.region = Region::EEA; });
        // Doubled braces are literal braces to fmt, and its bool output, true or false, is also
        // valid JSON.
        setup.files.push_back({"Configurations/ConsentDebugging.json",
                               fmt::format(R"({{"PauseTimeScale": {}, "MuteAudioListener": {}}})",
                                           c.pauseTimeScale, c.muteAudio)});
        LayerGame g(setup);
        // Set before the form appears, so this is the value the freeze finds and has to remember.
        Engine::Time::SetTimeScale(0.5f);
        ASSERT_GE(g.RunUntil([&] { return ConsentFormShown(g); }, 4), 0);
        g.game->Frames(1);
        const std::string name =
            fmt::format("PauseTimeScale {} MuteAudioListener {}", c.pauseTimeScale, c.muteAudio);
        EXPECT_EQ(Engine::Time::TimeScale(), c.pauseTimeScale ? 0 : 0.5f) << name;
        EXPECT_EQ(Engine::AudioSystem::IsPaused(), c.muteAudio) << name;
        EXPECT_TRUE(log.Contains("[AppCycle] TimeScale : 0")) << name << ": logged whatever the setting";
        EXPECT_FALSE(Engine::Application::IsFocused()) << name << ": the form has the screen";
        ASSERT_TRUE(Overlay(g).PressButton("Consent")) << name;
        // The restored scale is logged even in the case where PauseTimeScale is false and the
        // scale never left 0.5, so the same wait serves all three cases.
        ASSERT_GE(g.RunUntil([&] { return log.Contains("[AppCycle] TimeScale : 0.5"); }, 2), 0) << name;
        EXPECT_EQ(Engine::Time::TimeScale(), 0.5f) << name;
        EXPECT_FALSE(Engine::AudioSystem::IsPaused()) << name;
        EXPECT_TRUE(Engine::Application::IsFocused()) << name;
    }
}

// The launch begins with a refusal already stored. The consent platform has no new question to
// put, so the flags go to the services as they are, and the default of personalised until an
// answer must not overwrite the 0.
TEST(ConsentFlow, ALaterLaunchAnswersCanRequestAdsAndPropagatesTheStoredFlags) {
    LogCapture log;
    LayerGame g(ConsentLaunch([](SimulationSettings& s) { s.ump.region = Region::EEA; },
                              {{"ZelPrefs_HasUserConsent", 1},
                               {"ZelPrefs_ConsentEuropeanArea", 1},
                               {"ZelPrefs_PersonalizedAds", 0},
                               {"IABTCF_gdprApplies", 1}},
                              {{"IABTCF_PurposeConsents", "00000000000"}}));
    ASSERT_GE(g.RunUntil([&] { return log.Contains("[Consent] Response : CanRequestAds"); }, 4), 0);
    g.game->Frames(1);
    EXPECT_FALSE(g.Sdks().ump.calls.Contains("form shown")) << "answered on an earlier run";
    EXPECT_FALSE(log.Contains("[Consent] PurposeConsents")) << "no new reading";
    EXPECT_EQ(g.Int("ZelPrefs_PersonalizedAds"), 0) << "not forced: an answer exists";
    EXPECT_EQ(
        LastCall(g.Sdks().adjust.calls, "trackThirdPartySharing"),
        "trackThirdPartySharing google_dma.eea=1 google_dma.ad_personalization=0 google_dma.ad_user_data=0");
    // The options remain required after an answer, which is what lets a player change it later.
    EXPECT_TRUE(Monetization::Runtime::Consent::ConsentManager::UMP().PrivacyOptionsRequired())
        << "the regulation applies in the EEA";
}

// The player first consents, so the stored flag is 1 and the refusal given through the second form
// shows as a change in the flag and in the calls.
TEST(ConsentFlow, ThePrivacyOptionsFormRereadsTheAnswerAndPropagatesIt) {
    using Monetization::Runtime::Consent::ConsentManager;
    LogCapture log;
    LayerGame g(ConsentLaunch([](SimulationSettings& s) { s.ump.region = Region::EEA; }));
    ASSERT_GE(g.RunUntil([&] { return ConsentFormShown(g); }, 4), 0);
    ASSERT_TRUE(Overlay(g).PressButton("Consent"));
    ASSERT_GE(g.RunUntil([&] { return log.Contains("[Consent] Response : Obtained Successfully"); }, 2), 0);
    g.game->Frames(1);
    ASSERT_EQ(g.Int("ZelPrefs_PersonalizedAds"), 1);

    // A list rather than a flag, so that a handler called twice would show. The expected content
    // is one empty optional, which stands for a form closed without an error.
    std::vector<std::optional<std::string>> answers;
    // The handler itself asks for the new reading to be passed on. The frame run after the answer
    // arrives gives that update its turn before the flag and the calls are checked.
    ConsentManager::UMP().ShowPrivacyOptionsForm([&](const std::optional<std::string>& error) {
        answers.push_back(error);
        ConsentManager::UpdateConsentOnMainThread();
    });
    ASSERT_GE(g.RunUntil([&] { return ConsentFormShown(g); }, 2), 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 1) << "the privacy options form does not stop the game";
    ASSERT_TRUE(Overlay(g).PressButton("Do not consent"));
    ASSERT_GE(g.RunUntil([&] { return !answers.empty(); }, 2), 0);
    g.game->Frames(1);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(g.Int("ZelPrefs_PersonalizedAds"), 0);
    EXPECT_EQ(LastCall(g.Sdks().firebaseAnalytics.calls, "setConsent"),
              "setConsent AdStorage=Denied AdUserData=Denied AdPersonalization=Denied");
    EXPECT_EQ(LastCall(g.Sdks().appLovinMax.calls, "setDoNotSell"), "setDoNotSell true");
}

// A settings screen with the consent preferences button, as a designer lays it out: one button shown
// with the scene, and one on a settings panel that a "Settings" button opens later.
constexpr const char* kSettingsScene =
    R"({ "objects": [ { "name": "Canvas", "components": [ { "$type": "Canvas" } ],
  "children": [
    { "name": "EarlyOptions", "id": "early", "position": [0, 400],
      "components": [ { "$type": "UiRect", "size": [420, 80] },
                      { "$type": "ConsentPreferencesButton", "buttonParent": "#early" } ],
      "children": [ { "name": "Button", "components": [ { "$type": "UiRect", "size": [420, 80] },
        { "$type": "UiImage", "color": "#7b6ad6" },
        { "$type": "UiButton", "onClick": [ { "target": "#early", "method": "OpenSettings",
                                              "component": "ConsentPreferencesButton" } ] } ] } ] },
    { "name": "SettingsButton", "position": [0, -500],
      "components": [ { "$type": "UiRect", "size": [150, 54] },
        { "$type": "UiImage", "color": "#e0622c" },
        { "$type": "UiButton",
          "onClick": [ { "target": "#holder", "method": "SetActive", "arg": true } ] } ] },
    { "name": "SettingsHolder", "id": "holder", "active": false, "children": [
      { "name": "ConsentOptions", "id": "late",
        "components": [ { "$type": "UiRect", "size": [420, 80] },
                        { "$type": "ConsentPreferencesButton", "buttonParent": "#late" } ],
        "children": [ { "name": "Button", "components": [ { "$type": "UiRect", "size": [420, 80] },
          { "$type": "UiImage", "color": "#7b6ad6" },
          { "$type": "UiButton", "onClick": [ { "target": "#late", "method": "OpenSettings",
                                                "component": "ConsentPreferencesButton" } ] } ] } ]
    } ] } ] } ] })";

// Two copies of the button differ in when they start: the early one with the scene, before the
// consent platform has answered, the late one when its holder is activated after the answer. A
// button checks the requirement at its start and hides itself if options are not required or not
// yet known to be.
TEST(ConsentPreferencesButton, ShowsWhereOptionsAreRequiredAndOpensOneFormAtATime) {
    using Monetization::Runtime::Consent::ConsentPreferencesButton;
    LogCapture log;
    LayerSetup setup =
        ConsentLaunch([](SimulationSettings& s) { s.ump.region = Region::EEA; },
                      {{"ZelPrefs_HasUserConsent", 1}}, {{"IABTCF_PurposeConsents", "11111111111"}});
    setup.files.push_back({"Scenes/ConsentSettings.json", kSettingsScene});
    // The automatic start is turned off so that the game can be started in the scene added above.
    setup.start = false;
    LayerGame g(setup);
    ASSERT_TRUE(g.game->Start("ConsentSettings"));
    g.game->Frames(1);
    // Goes through a tap at the object's place on the screen, so the button's own onClick wiring
    // in the scene is tested too, not just the component's method.
    auto tap = [&](const char* path) {
        Engine::SceneObject* object = g.Find(path);
        ASSERT_NE(object, nullptr) << path;
        g.game->Tap(g.game->ScreenOf(*object));
        g.game->Frames(1);
    };
    EXPECT_FALSE(g.Find("Canvas/EarlyOptions")->ActiveSelf()) << "the platform has not answered yet";
    ASSERT_GE(g.RunUntil([&] { return log.Contains("[Consent] Response : CanRequestAds"); }, 4), 0);
    // Activates the holder, which starts the late button for the first time. This has to come
    // after the wait for the response, or that button would also find the requirement unknown.
    tap("Canvas/SettingsButton");
    EXPECT_FALSE(g.Find("Canvas/EarlyOptions")->ActiveSelf()) << "tested once, when it started";
    ASSERT_TRUE(g.Find("Canvas/SettingsHolder/ConsentOptions")->ActiveInHierarchy())
        << "privacy options are required in the EEA";

    tap("Canvas/SettingsHolder/ConsentOptions/Button");
    // The form has not appeared yet at this second press. The button is still loading, so the
    // press must not reach the consent platform.
    tap("Canvas/SettingsHolder/ConsentOptions/Button");
    EXPECT_EQ(g.Sdks().ump.calls.Count("showPrivacyOptionsForm"), 1u) << "two quick presses open one form";
    EXPECT_TRUE(g.Sdks().android.toasts.Contains("Loading Consent! (short)"));
    ASSERT_GE(g.RunUntil([&] { return ConsentFormShown(g); }, 2), 0);
    ASSERT_TRUE(Overlay(g).PressButton("Do not consent"));
    const auto& button =
        *g.Find("Canvas/SettingsHolder/ConsentOptions")->GetComponent<ConsentPreferencesButton>();
    // isLoading goes back to false once the form has been answered. Waiting for it matters for the
    // last tap, because a press while it is still set opens nothing.
    ASSERT_GE(g.RunUntil([&] { return !button.isLoading; }, 2), 0);
    g.game->Frames(1);
    EXPECT_EQ(g.Int("ZelPrefs_PersonalizedAds"), 0);
    EXPECT_EQ(
        LastCall(g.Sdks().adjust.calls, "trackThirdPartySharing"),
        "trackThirdPartySharing google_dma.eea=1 google_dma.ad_personalization=0 google_dma.ad_user_data=0");
    tap("Canvas/SettingsHolder/ConsentOptions/Button");
    EXPECT_EQ(g.Sdks().ump.calls.Count("showPrivacyOptionsForm"), 2u)
        << "answered: the button opens a form again";
}

// Firebase's dependencies take 5 seconds here, longer than the form needs to appear and be
// answered. The first attempt to apply the refusal fails with a log line, and the answer has to be
// applied again when Firebase becomes ready.
TEST(ConsentFlow, FirebaseReadyAfterThePropagationStillGetsTheAnswer) {
    LogCapture log;
    LayerGame g(ConsentLaunch([](SimulationSettings& s) {
        s.ump.region = Region::EEA;
        s.dependencyLatency = 5;
    }));
    ASSERT_GE(g.RunUntil([&] { return ConsentFormShown(g); }, 4), 0);
    ASSERT_TRUE(Overlay(g).PressButton("Do not consent"));
    ASSERT_GE(g.RunUntil([&] { return log.Contains("[Consent] Response : Obtained Successfully"); }, 2), 0);
    g.game->Frames(1);
    EXPECT_TRUE(
        log.Contains("[Firebase] Failed to apply consent settings because analytics not initialized."));
    EXPECT_FALSE(g.Sdks().firebaseAnalytics.calls.Contains("setConsent")) << "Firebase is not ready yet";
    ASSERT_GE(g.RunUntil([&] { return g.Sdks().firebaseAnalytics.calls.Contains("setConsent"); }, 5), 0);
    EXPECT_EQ(LastCall(g.Sdks().firebaseAnalytics.calls, "setConsent"),
              "setConsent AdStorage=Denied AdUserData=Denied AdPersonalization=Denied")
        << "the refusal is not lost";
}

// A 2 GB device in the EEA: MAX starts before the remote settings that would keep it off small devices
// arrive (a slow fetch). It runs from then on, so it must hear the player's refusal before it serves
// another advertisement.
TEST(ConsentFlow, MaxStartedBeforeTheRemoteRuleArrivedIsToldTheRefusal) {
    using Ads = Monetization::Runtime::Ads::AdsManager;
    using Monetization::Runtime::RemoteConfig::RemoteConfigManager;
    LogCapture log;
    LayerGame g(ConsentLaunch([](SimulationSettings& s) {
        s.ump.region = Region::EEA;
        s.fetchLatency = 2;
        s.remoteValues["AdsSettings"] = R"({"DisableMaxOn2GBDevices": true})";
        s.max.banner.fill = {"ad"};
        s.max.banner.refreshSeconds = 5;
        s.admob.banner.fill = {"no-fill"};
    }));
    g.game->Device().memoryMegabytes = 2048;
    // The emptiness test comes first because the list may not be filled yet in the early frames,
    // and index 0 would then be out of range.
    ASSERT_GE(g.RunUntil([] { return !Ads::adNetworks.empty() && Ads::adNetworks[0]->IsInitialized(); }, 4),
              0)
        << "MAX starts while the rule is still off";
    // The rule is off here and on at the check after the form appears. Together the two checks
    // prove the order this test needs: MAX started first, the remote settings arrived second.
    ASSERT_FALSE(RemoteConfigManager::Configuration().DisableMaxOn2GBDevices);
    ASSERT_GE(g.RunUntil([&] { return ConsentFormShown(g); }, 4), 0);
    ASSERT_TRUE(RemoteConfigManager::Configuration().DisableMaxOn2GBDevices) << "the fetch has landed";

    const auto& max = g.Sdks().appLovinMax.calls;
    // The length of the log before the button is pressed. The search below begins here, so calls
    // made earlier cannot pass for the answer to the refusal.
    const size_t refusedAt = max.Entries().size();
    ASSERT_TRUE(Overlay(g).PressButton("Do not consent"));
    ASSERT_GE(g.RunUntil([&] { return log.Contains("[Consent] Response : Obtained Successfully"); }, 2), 0);
    g.RunSeconds(0.5);
    Ads::ShowBanner();  // the game asks for its banner
    // With a refresh set to 5 seconds, 12 seconds cover the first banner and refreshes after it.
    // AdMob's banner has no fill, which leaves MAX to serve.
    g.RunSeconds(12);   // it shows and refreshes

    const std::vector<std::string> calls = max.Entries();
    // The length of the list means not found. Both searches keep their first match, so a repeated
    // call or a later refresh does not move the index.
    size_t told = calls.size(), served = calls.size();
    for (size_t i = refusedAt; i < calls.size(); ++i) {
        if (calls[i] == "setDoNotSell true" && told == calls.size()) told = i;
        if ((calls[i].starts_with("show banner") || calls[i].starts_with("refresh banner")) &&
            served == calls.size())
            served = i;
    }
    ASSERT_LT(served, calls.size()) << "MAX serves the banner";
    // This also fails if MAX is never told: told would then equal the length of the list, which is
    // above any valid value of served.
    EXPECT_LT(told, served) << "MAX is told the refusal before it serves anything after it";
    EXPECT_EQ(LastCall(max, "setHasUserConsent"), "setHasUserConsent false");
    EXPECT_TRUE(log.Contains("[Applovin] DoNotSell : True"));
}

// The simulated region is Other, where no form is due, so a form can come only from the debug
// settings. It needs both the GDPR geography and this device in the list; the second case has the
// geography but another device's hash, and no form appears.
TEST(ConsentFlow, DebugGeographyPlacesThisTestDeviceInTheConfiguredRegion) {
    struct Case {
        const char* geography;
        const char* deviceIds;
        bool formShown;
    };
    for (const Case c : {Case{"GDPR", R"(["EMULATOR"])", true},
                         Case{"GDPR", R"(["0123456789ABCDEF0123456789ABCDEF"])", false},
                         Case{"Other", R"(["EMULATOR"])", false}}) {
        LogCapture log;
        LayerSetup setup = ConsentLaunch([](SimulationSettings& s) { s.ump.region = Region::Other; });
        setup.files.push_back(
            {"Configurations/ConsentDebugging.json",
             fmt::format(R"({{"Geography": "{}", "DeviceIds": {}}})", c.geography, c.deviceIds)});
        LayerGame g(setup);
        // Waits for whichever comes first: a form holds the response back until it is answered,
        // and without a form the response line is what ends the wait.
        ASSERT_GE(g.RunUntil([&] { return log.Contains(kResponse) || ConsentFormShown(g); }, 4), 0)
            << c.geography << " " << c.deviceIds;
        EXPECT_EQ(ConsentFormShown(g), c.formShown) << c.geography << " " << c.deviceIds;
        // The geography is sent whatever the device list says. In the second case the request
        // still names EEA although no form follows.
        EXPECT_TRUE(g.Sdks().ump.calls.Contains(
            fmt::format("requestConsentInfoUpdate debugGeography={}",
                        std::string_view(c.geography) == "GDPR" ? "EEA" : "Other")))
            << c.geography << ": the request is in debug mode";
    }
}

TEST(ConsentFlow, AHandlerThatAsksAgainLeavesTheOutcomeInProgressWhole) {
    using Monetization::Runtime::Consent::ConsentManager;
    LogCapture log;
    // The policy is not accepted, so the start-up waits and both requests are this test's.
    LayerGame g({.world = [](SimulationSettings& s) {
        // The update error ends a request without a form, so both requests can finish without a
        // button being pressed.
        s.ump.region = Region::EEA;
        s.ump.updateError = "offline";
    }});
    ASSERT_TRUE(g.started);
    // Lists show a missing outcome and a repeated one alike; each must end with exactly one entry.
    std::vector<std::string> first, second;
    // The handler keeps a text of its own, read after it has asked again: the platform service must not
    // have destroyed it by then.
    ConsentManager::UMP().Initialize(
        {}, [&, request = std::string("the first request")](const std::string& message) {
            // Asking again replaces the handlers while this outcome runs them, this one included.
            ConsentManager::UMP().Initialize({}, [&](const std::string& again) { second.push_back(again); });
            // Reads the handler's own captured text after the nested Initialize has replaced that
            // handler. If the replacement destroyed the running handler, this would read freed
            // memory.
            first.push_back(request + ": " + message);
        });
    ASSERT_GE(g.RunUntil([&] { return !second.empty(); }, 3), 0) << "the second request answers";
    // Two frames more, so that an outcome delivered a second time would still be caught by the
    // comparisons below.
    g.game->Frames(2);
    EXPECT_EQ(first, std::vector<std::string>{"the first request: UpdateError : offline"})
        << "the first outcome, once";
    EXPECT_EQ(second, std::vector<std::string>{"UpdateError : offline"}) << "the second outcome, once";
    EXPECT_EQ(g.Int("ZelPrefs_HasUserConsent"), 1) << "the first outcome still records the step";
}

TEST(ConsentFlow, ThePrivacyOptionsStatusFollowsThePlatform) {
    using Monetization::Runtime::Consent::ConsentManager;
    struct Case {
        const char* name;
        Region region;
        // Left empty, the requirement follows the region; a value set here takes its place, as in
        // the last case, where the region alone would give false.
        std::optional<bool> required;
        bool want;
    };
    for (const Case& c : {Case{"EEA", Region::EEA, {}, true}, Case{"UK", Region::UK, {}, true},
                          Case{"other region", Region::Other, {}, false},
                          Case{"other region, required by the profile", Region::Other, true, true}}) {
        LogCapture log;
        LayerGame g(ConsentLaunch([&](SimulationSettings& s) {
            s.ump.region = c.region;
            // No form is required, so each case reaches CanRequestAds without a button being
            // pressed, even in the EEA and the UK. The options requirement is separate from the
            // need for a form.
            s.ump.formRequired = false;
            s.ump.privacyOptionsRequired = c.required;
        }));
        // An unknown status counts as not required, so a caller that asks too early gets false and
        // has to ask again after the update.
        EXPECT_FALSE(ConsentManager::UMP().PrivacyOptionsRequired())
            << c.name << ": unknown before the update";
        ASSERT_GE(g.RunUntil([&] { return log.Contains("[Consent] Response : CanRequestAds"); }, 4), 0)
            << c.name;
        EXPECT_EQ(ConsentManager::UMP().PrivacyOptionsRequired(), c.want) << c.name;
    }
}

TEST(ConsentConfiguration, TheShippedAssetKeepsTheTestDevices) {
    // The game is built but not started, as reading the configuration does not need the layer to
    // run.
    LayerGame g({.start = false});
    const auto settings = Monetization::Runtime::Configurations::ConfigurationLoader::Load<
        Monetization::Runtime::Configurations::ConsentConfiguration>("Configurations/ConsentDebugging");
    // Fatal on purpose: the checks below use the indices 0 to 2 and would read past the end of a
    // shorter list.
    ASSERT_EQ(settings.DeviceIds.size(), 3u);
    EXPECT_EQ(settings.DeviceIds[0], "EMULATOR") << "the emulator marker first";
    // The other entries must be 32 characters long and use only digits and the capitals A to F; a
    // hash in small letters would fail here.
    for (size_t i = 1; i < 3; ++i)
        EXPECT_TRUE(settings.DeviceIds[i].size() == 32 &&
                    settings.DeviceIds[i].find_first_not_of("0123456789ABCDEF") == std::string::npos)
            << "device hash " << i << ": " << settings.DeviceIds[i];
}

}  // namespace
}  // namespace Testing
