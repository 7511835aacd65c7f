/*
 * Opens and closes a single no-internet panel, with TogglePanel as the one place that does either.
 * It is reached from Tick when the connection changes, from ShowIfNoInternetAvailable, and from
 * the panel's retry button through an event handler. The panel reference and the configuration are
 * static and shared by these paths, while the timer and the last seen status belong to the ticking
 * instance.
 */
#include "monetization/Internet/InternetPanelManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/time/Time.h"
#include "monetization/Configurations/ConfigurationLoader.h"
#include "monetization/Configurations/MonetizationConfigurationsPath.h"
#include "monetization/Internet/InternetPanelObject.h"
#include "monetization/Logger/Message.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"

namespace Monetization::Runtime::Internet {

using Logger::Message;
using Logger::Tag;

bool InternetPanelManager::InternetAvailable() {
    return Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

void InternetPanelManager::ShowIfNoInternetAvailable() {
    if (!InternetAvailable()) TogglePanel(false);
}

void InternetPanelManager::TogglePanel(bool internetAvailable) {
    // Closing comes before the remote setting is tested, so a panel already open can still be
    // closed after the setting is turned off.
    if (internetAvailable) {
        if (Engine::SceneObject* panel = panelObject.Get()) Engine::World::Current().Destroy(*panel);
        panelObject = {};
        return;
    }
    if (!RemoteConfig::RemoteConfigManager::Configuration().ShowInternetPopup) {
        Message::LogWarning(Tag::SDK,
                            "Failed to show internet panel because panel is disabled via remote config!");
        return;
    }
    // A panel still on screen is kept, so repeated calls do not stack panels.
    if (panelObject.Get()) return;
    if (!configuration)
        configuration = Configurations::ConfigurationLoader::Load<Configurations::InternetPanelConfiguration>(
            Configurations::MonetizationConfigurationsPath::Internet);
    const Engine::Prototype* prototype =
        Engine::AssetDatabase::Current().LoadTemplate(configuration->PanelPath);
    if (!prototype) {
        Message::LogError(Tag::SDK, "Internet panel template '" + configuration->PanelPath + "' is missing");
        return;
    }
    Engine::SceneObject* panel = Engine::World::Current().Instantiate(*prototype);
    if (!panel) return;
    // A template without an InternetPanelObject is still shown, only with no retry handler
    // attached.
    if (auto* object = panel->GetComponentInChildren<InternetPanelObject>(true))
        object->OnRetryButtonClickedEvent.Add([] { OnRetryButtonClicked(); });
    // Keeps the panel through a scene change, as the connection is still missing then.
    Engine::World::Current().DontDestroyOnLoad(*panel);
    panelObject = Engine::Ref<Engine::SceneObject>(panel);
}

void InternetPanelManager::OnRetryButtonClicked() {
    // While the network is still unreachable a press leaves the panel as it is.
    if (InternetAvailable()) TogglePanel(true);
}

void InternetPanelManager::Reset() {
    panelObject = {};
    configuration.reset();
}

void InternetPanelManager::Tick() {
    timer += Engine::Time::UnscaledDeltaMicros();
    // The excess is dropped, not carried over: at 300000 microseconds a frame the check comes on
    // the fourth frame, at 1200000, and counting restarts from 0.
    if (timer <= Engine::Time::kMicrosPerSecond) return;
    timer = 0;
    const bool available = InternetAvailable();
    // status starts as true, so a first check that finds a connection does nothing and one that
    // finds none asks for the panel.
    if (available == status) return;
    status = available;
    TogglePanel(status);
}

}  // namespace Monetization::Runtime::Internet
