#pragma once
// MonetizationComponent: the component of the persistent "MonetizationObject". When it starts it
// registers the tickables (the dispatcher, the delayed actions and, when the panel is monitored and
// allowed, the internet monitor) and ticks exactly those every frame in that order, before the game's
// own updates. It relays pause, focus and foreground changes, and disposes the remote configuration when
// it is destroyed.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "monetization/Utilities/ITickable.h"

namespace Monetization::Runtime::Internet {
class InternetPanelManager;
}

namespace Monetization::Runtime::Sdk {

class MonetizationComponent : public Engine::Component {
    ENGINE_COMPONENT(MonetizationComponent, Engine::Component)
    static void Describe(Engine::TypeBuilder<MonetizationComponent>& t);

    MonetizationComponent();
    MonetizationComponent(const MonetizationComponent&);
    ~MonetizationComponent() override;

    std::vector<Utilities::ITickable*> tickables;
    size_t tickablesCount = 0;

    // OnAppFocus: every application focus change (the consent form's wait listens).
    static Engine::Event<bool>& OnAppFocusEvent();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    void RegisterTickables();
    std::unique_ptr<Internet::InternetPanelManager> internetMonitor_;
    int stateHandler_ = 0;
};

}  // namespace Monetization::Runtime::Sdk
