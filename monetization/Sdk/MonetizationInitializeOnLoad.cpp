/*
 * Brings the monetization layer up in stages, from hook registration at static initialisation to
 * the consent request. Control enters through the launch hooks, then moves on by callbacks: a
 * stored or fresh policy acceptance leads to OnAccepted, and the delayed-action list carries the
 * later steps. The only state kept here is initialized_, cleared by BeginProcess and set by
 * Initialize; the rest lives in the managers and the stored preferences. The delayed steps depend
 * on the object Initialize creates, because its component ticks that list.
 */
#include "monetization/Sdk/MonetizationInitializeOnLoad.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/LaunchHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Analytics/AnalyticsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Configurations/ConfigurationLoader.h"
#include "monetization/Configurations/ConsentConfiguration.h"
#include "monetization/Configurations/MonetizationConfigurationsPath.h"
#include "monetization/Configurations/PrivacyConfiguration.h"
#include "monetization/Configurations/SDKConfiguration.h"
#include "monetization/Consent/Core/ConsentManager.h"
#include "monetization/Consent/Privacy/PrivacyPolicyPanel.h"
#include "monetization/Internet/InternetPanelManager.h"
#include "monetization/Logger/Message.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "monetization/Sdk/MonetizationComponent.h"
#include "monetization/Utilities/DelayedActionManager.h"
#include "monetization/Utilities/MonetizationPreferences.h"
#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime::Sdk {

using Configurations::ConfigurationLoader;
using Configurations::MonetizationConfigurationsPath;
using Logger::Message;
using Logger::Tag;
using Utilities::MonetizationPreferences;

// A friend of MonetizationInitializeOnLoad, which is what lets these initialisers take the
// addresses of its private Activate and OnGameInitialized.
struct MonetizationLaunchHooks {
    static inline const bool before =
        Engine::LaunchHooks::BeforeFirstScene(&MonetizationInitializeOnLoad::Activate);
    static inline const bool after =
        Engine::LaunchHooks::AfterFirstSceneLoaded(&MonetizationInitializeOnLoad::OnGameInitialized);
};
// Odr-used so that the registrations run at static initialisation.
[[maybe_unused]] static const bool monetizationHooksRegistered =
    MonetizationLaunchHooks::before && MonetizationLaunchHooks::after;

// Clearing the delayed list also drops a connection poll, or an ads or consent start, still
// waiting from an earlier run; left in place, it would fire in the middle of the new one. Clearing
// initialized_ is what allows Initialize to run again.
void MonetizationInitializeOnLoad::BeginProcess() {
    // Every Runtime start is a new process for the layer: nothing queued or shown by an earlier one
    // survives.
    initialized_ = false;
    Utilities::ThreadDispatcher::Dispatcher().Clear();
    Utilities::DelayedActionManager::Actions().Clear();
    Analytics::AnalyticsManager::Reset();
    Ads::AdsManager::Reset();
    Consent::PrivacyPolicyPanel::ClearHandlers();
    Consent::ConsentManager::Reset();
    Internet::InternetPanelManager::Reset();
    Bridge::OutsideSdks::World().ProcessStarted();
}

void MonetizationInitializeOnLoad::Activate() {
    BeginProcess();
    // Counts up from the stored value, so a stored 4 becomes 5 and the log shows 5. This happens
    // whether or not automatic start-up is on.
    MonetizationPreferences::SessionCount.Set(MonetizationPreferences::SessionCount.Get() + 1);
    Message::Log(Tag::SDK, "Session Count : " + std::to_string(MonetizationPreferences::SessionCount.Get()));
    Analytics::AppMetricaAnalyticsNetwork::Activate();
}

// The result of Initialize is dropped here, since failures are already logged inside it.
void MonetizationInitializeOnLoad::OnGameInitialized() {
    const auto sdk =
        ConfigurationLoader::Load<Configurations::SDKConfiguration>(MonetizationConfigurationsPath::SDK);
    if (sdk.AutoInitialize) Initialize();
}

bool MonetizationInitializeOnLoad::Initialize() {
    if (initialized_) {
        Message::LogWarning(Tag::SDK, "Initialize was called again; ZelMonetization runs once per process");
        return false;
    }
    // Set before the work begins, so a sequence that throws midway still counts as run: later
    // calls return false and HasInitialized stays true.
    initialized_ = true;
    try {
        Message::Log(Tag::SDK, std::string("Initializing ZelMonetization v") + Version);
        // Created ahead of the other steps because its component ticks the delayed actions;
        // without it the connection poll and the timed ads and consent steps would never fall due.
        Engine::SceneObject& object = Engine::World::Current().CreateObject("MonetizationObject");
        object.AddComponent<MonetizationComponent>();
        Engine::Application::Device().SetKeepScreenOn(true);
        // Must precede LoadPrivacyPolicyPanel: when the policy is already accepted and a
        // connection exists, that call initialises analytics straight away, and the defaults are
        // then already registered.
        SetDefaultRemoteValues();
        LoadPrivacyPolicyPanel();
        return true;
    } catch (const std::exception& e) {
        Message::LogException(Tag::SDK, e);
        return false;
    }
}

void MonetizationInitializeOnLoad::SetDefaultRemoteValues() {
    using RemoteConfig::RemoteConfigManager;
    const auto defaults =
        ConfigurationLoader::Load<RemoteConfig::RemoteConfiguration>(MonetizationConfigurationsPath::Remote);
    RemoteConfigManager::AddOrUpdateValue(RemoteConfigManager::REMOTE_KEY, defaults.ToJson());
    RemoteConfigManager::AddOrUpdateValue("Taichi_Enabled", false);
    RemoteConfigManager::AddOrUpdateValue("Taichi_MaxValue", 0.15f);
    // The handler captures nothing and reads the value anew at each fetch. It is added once per
    // Initialize and never removed here, so a second registration would send the event twice.
    RemoteConfigManager::OnFetchComplete().Add([] {
        const auto text = RemoteConfigManager::GetRemoteValue<std::string>(RemoteConfigManager::REMOTE_KEY);
        if (text.Value.empty()) return;
        Analytics::AnalyticsParameters settings;
        try {
            // Parsed so that the settings travel as nested parameters and not as one escaped
            // string: the text {"a":1} is sent as {"RemoteSettings":{"a":1}}.
            settings = Analytics::AnalyticsParameters::parse(text.Value);
        } catch (const std::exception& e) {
            Message::LogError(Tag::Firebase, std::string("RemoteSettings is not valid JSON: ") + e.what());
            return;
        }
        // Valid JSON need not be an object: [1] or 5 parses without an exception and is turned
        // away here.
        if (!settings.is_object()) {
            Message::LogError(Tag::Firebase, "RemoteSettings is not a JSON object");
            return;
        }
        Analytics::AnalyticsManager::SendEvent("Monetization",
                                               Analytics::AnalyticsParameters{{"RemoteSettings", settings}});
    });
}

void MonetizationInitializeOnLoad::LoadPrivacyPolicyPanel() {
    // Written again at every start until HasUserConsent is set; after that the stored choice is
    // left alone here.
    if (!MonetizationPreferences::HasUserConsent.Get()) MonetizationPreferences::PersonalizedAds.Set(true);
    // With acceptance stored from an earlier session, the panel is never loaded and the sequence
    // continues within this same call.
    if (MonetizationPreferences::PrivacyPolicy.Get()) {
        OnAccepted();
        return;
    }
    const auto privacy = ConfigurationLoader::Load<Configurations::PrivacyConfiguration>(
        MonetizationConfigurationsPath::Privacy);
    const Engine::Prototype* prototype = Engine::AssetDatabase::Current().LoadTemplate(privacy.PanelPath);
    // Without the template no acceptance handler is added, so nothing after this point of the
    // sequence is started.
    if (!prototype) {
        Message::LogError(Tag::SDK, "Privacy policy panel template '" + privacy.PanelPath + "' is missing");
        return;
    }
    Engine::World::Current().Instantiate(*prototype);
    Consent::PrivacyPolicyPanel::AddOnPolicyAccepted([] { OnAccepted(); });
}

// Catches its own exceptions because it also runs from the panel's handler and from the
// delayed-action list, outside the try block in Initialize.
void MonetizationInitializeOnLoad::OnAccepted() {
    try {
        // Each failed test queues one new call and returns, so at most one poll is pending per
        // chain and nothing below runs until a test succeeds.
        if (!Internet::InternetPanelManager::InternetAvailable()) {
            // Tested again after a second of unscaled time, on the main thread, for as long as it takes.
            Utilities::DelayedActionManager::Add([] { OnAccepted(); }, 1.0f, true);
            return;
        }
        Analytics::AnalyticsManager::Initialize();
        // Both delays count from the same moment, so consent follows ads by about one second, not
        // two. Unscaled time keeps them running while the game's time scale is zero. An exception
        // in either step is caught by the list's Tick, not by this try block.
        Utilities::DelayedActionManager::Add([] { InitAds(); }, 1.0f, true);
        Utilities::DelayedActionManager::Add([] { GatherConsent(); }, 2.0f, true);
    } catch (const std::exception& e) {
        Message::LogException(Tag::SDK, e);
    }
}

void MonetizationInitializeOnLoad::InitAds() {
    Ads::AdsManager::Initialize(ConfigurationLoader::Load<Configurations::AdUnitsConfiguration>(
        MonetizationConfigurationsPath::AdUnits));
}

void MonetizationInitializeOnLoad::GatherConsent() {
    Message::Log(Tag::Consent, "GatherConsent");
    const auto settings = ConfigurationLoader::Load<Configurations::ConsentConfiguration>(
        MonetizationConfigurationsPath::Consent);
    Consent::ConsentManager::UMP().Initialize(settings, [](const std::string& message) {
        Message::Log(Tag::Consent, "Response : " + message);
        Consent::ConsentManager::UpdateConsentOnMainThread();
    });
}

void MonetizationInitializeOnLoad::VisitPrivacyPolicy() {
    // Extended before the link opens, because opening it can take the player out of the game and
    // back.
    Ads::AdsManager::ExtendAppOpenTime();
    const auto privacy = ConfigurationLoader::Load<Configurations::PrivacyConfiguration>(
        MonetizationConfigurationsPath::Privacy);
    Engine::Application::OpenUrl(privacy.PrivacyPolicyLink);
}

}  // namespace Monetization::Runtime::Sdk
