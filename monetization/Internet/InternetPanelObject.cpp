/*
 * Holds back the game behind the panel from its start to its destruction and reports both moments
 * to analytics. PauseBackground serves both ends, with true and then false. The retry button only
 * raises an event, to which InternetPanelManager adds its handler, so the panel does not decide by
 * itself whether to close.
 */
#include "monetization/Internet/InternetPanelObject.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "monetization/Analytics/AnalyticsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Configurations/ConfigurationLoader.h"
#include "monetization/Configurations/InternetPanelConfiguration.h"
#include "monetization/Utilities/MobileToast.h"

namespace Monetization::Runtime::Internet {

ENGINE_REGISTER(InternetPanelObject)
void InternetPanelObject::Describe(Engine::TypeBuilder<InternetPanelObject>& t) {
    // These names are plain text, so renaming a C++ member does not change the name it is
    // registered under.
    t.Field("configuration", &InternetPanelObject::configuration)
        .Method("PanelRetryButton", &InternetPanelObject::PanelRetryButton)
        .Method("ShowToast", &InternetPanelObject::ShowToast);
}

void InternetPanelObject::OnStart() {
    PauseBackground(true);
    Analytics::AnalyticsManager::SendEvent("Monetization",
                                           Analytics::AnalyticsParameters{{"InternetPopup", "Show"}});
}

void InternetPanelObject::OnDestroy() {
    PauseBackground(false);
    Analytics::AnalyticsManager::SendEvent("Monetization",
                                           Analytics::AnalyticsParameters{{"InternetPopup", "Hide"}});
}

void InternetPanelObject::PauseBackground(bool value) {
    // Loaded anew at each call, and both calls must see the same flags: PauseTimeScale true at the
    // start but false at the end would leave the time scale at 0.
    const auto settings =
        Configurations::ConfigurationLoader::Load<Configurations::InternetPanelConfiguration>(configuration);
    // A scale of 0 does not stop the manager's connection checks, because its timer adds up
    // unscaled time.
    if (settings.PauseTimeScale) Engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
    if (settings.MuteAudioListener) Engine::AudioSystem::SetPaused(value);
}

void InternetPanelObject::PanelRetryButton() {
    OnRetryButtonClickedEvent.Raise();
}

void InternetPanelObject::ShowToast() {
    if (Engine::Application::Device().SystemLanguage() == "English") {
        Utilities::MobileToast::Show("No Internet Connection!", false);
        return;
    }
    // When the picker throws a standard exception the player gets the same toast as in English, so
    // the press is still answered.
    try {
        Bridge::OutsideSdks::WifiPicker().PickWifiNetwork();
    } catch (const std::exception& e) {
        Engine::Log::Error("Wi-Fi picker failed: {}", e.what());
        Utilities::MobileToast::Show("No Internet Connection!", false);
    }
}

}  // namespace Monetization::Runtime::Internet
