/*
 * Connects the monetization layer to the engine's component callbacks. Start collects the objects
 * to tick and subscribes to application state changes, each update ticks them in registration
 * order, and destruction unsubscribes and disposes of the remote configuration.
 */
#include "monetization/Sdk/MonetizationComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/reflection/TypeBuilder.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Configurations/ConfigurationLoader.h"
#include "monetization/Configurations/InternetPanelConfiguration.h"
#include "monetization/Configurations/MonetizationConfigurationsPath.h"
#include "monetization/Internet/InternetPanelManager.h"
#include "monetization/Logger/Message.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "monetization/Utilities/DelayedActionManager.h"
#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime::Sdk {

using Logger::Message;
using Logger::Tag;

ENGINE_REGISTER(MonetizationComponent)
void MonetizationComponent::Describe(Engine::TypeBuilder<MonetizationComponent>& t) {
    // First in every frame phase: the dispatched callbacks run before the game's updates read state.
    t.ExecutionOrder(-10000);
}

MonetizationComponent::MonetizationComponent() {
    tickables.reserve(4);
}
// Copies just the base: tick list, monitor and state handler are not taken over, and the copy sets
// up its own in OnStart.
MonetizationComponent::MonetizationComponent(const MonetizationComponent& o) : Engine::Component(o) {
    tickables.reserve(4);
}
MonetizationComponent::~MonetizationComponent() = default;

// One event for all instances, created on the first call, so subscribers can register before a
// component has started.
Engine::Event<bool>& MonetizationComponent::OnAppFocusEvent() {
    static Engine::Event<bool> event;
    return event;
}

void MonetizationComponent::OnStart() {
    RegisterTickables();
    if (!Owner().Parent()) Engine::World::Current().DontDestroyOnLoad(Owner());
    // The id is kept for OnDestroy. The handler captures nothing, so it does not depend on this
    // component's lifetime.
    stateHandler_ = Engine::Application::StateChanged().Add([](Engine::AppState state) {
        const bool foreground = state == Engine::AppState::Foreground;
        Message::Log(Tag::Admob,
                     std::string("AppStateChanged: ") + (foreground ? "Foreground" : "Background"));
        if (foreground) Ads::AdsManager::ShowAppOpen();
    });
}

void MonetizationComponent::RegisterTickables() {
    using Configurations::InternetPanelConfiguration;
    // The list holds plain pointers, and its order is the tick order: dispatched callbacks first,
    // then delayed actions.
    tickables.push_back(&Utilities::ThreadDispatcher::GetTickable());
    tickables.push_back(&Utilities::DelayedActionManager::GetTickable());
    const auto internet = Configurations::ConfigurationLoader::Load<InternetPanelConfiguration>(
        Configurations::MonetizationConfigurationsPath::Internet);
    // Decided once at start; a later fetch that changes ShowInternetPopup neither adds nor removes
    // the monitor.
    if (internet.Visibility == InternetPanelConfiguration::PanelVisibility::UpdateLoop &&
        RemoteConfig::RemoteConfigManager::Configuration().ShowInternetPopup) {
        // internetMonitor_ owns the monitor, and the list merely points to it.
        internetMonitor_ = std::make_unique<Internet::InternetPanelManager>();
        tickables.push_back(internetMonitor_.get());
    }
    // OnUpdate loops up to this stored count, so an entry added later needs it refreshed before it
    // ticks.
    tickablesCount = tickables.size();
}

void MonetizationComponent::OnUpdate() {
    for (size_t i = 0; i < tickablesCount; ++i)
        tickables[i]->Tick();
}

void MonetizationComponent::OnAppPause(bool paused) {
    Message::Log(Tag::AppCycle, std::string("OnApplicationPause : ") + (paused ? "True" : "False"));
}

void MonetizationComponent::OnAppFocus(bool focused) {
    Message::Log(Tag::AppCycle, std::string("OnApplicationFocus : ") + (focused ? "True" : "False"));
    OnAppFocusEvent().Raise(focused);
}

void MonetizationComponent::OnDestroy() {
    // Drops the settings record and the service's subscribers; a fetch still under way finds its
    // weak pointer expired.
    RemoteConfig::RemoteConfigManager::Dispose();
    // Without the removal, returning to the foreground would go on calling ShowAppOpen after the
    // component is gone. Zero then marks that no handler is held.
    if (stateHandler_) Engine::Application::StateChanged().Remove(stateHandler_);
    stateHandler_ = 0;
}

}  // namespace Monetization::Runtime::Sdk
