#pragma once
// InternetPanelManager: the no-internet panel. As a tickable (registered by the start-up when the panel
// is monitored) it checks reachability on the first frame and then about once per second of unscaled
// time, and shows or closes the panel when the observed state changes. The panel can also be asked for
// by code. The remote setting ShowInternetPopup false keeps it from ever showing.

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "monetization/Configurations/InternetPanelConfiguration.h"
#include "monetization/Utilities/ITickable.h"

namespace Engine {
class SceneObject;
}

namespace Monetization::Runtime::Internet {

class InternetPanelManager final : public Utilities::ITickable {
public:
    // False exactly when the device reports the network as not reachable.
    static bool InternetAvailable();
    static void ShowIfNoInternetAvailable();
    static void TogglePanel(bool internetAvailable);
    static void OnRetryButtonClicked();
    // The panel on screen, or null.
    static Engine::SceneObject* Panel() { return panelObject.Get(); }
    // Forgets the panel and the configuration (a new process).
    static void Reset();

    void Tick() override;

private:
    static inline Engine::Ref<Engine::SceneObject> panelObject;
    static inline std::optional<Configurations::InternetPanelConfiguration> configuration;

    // Microseconds of unscaled time since the last check; starts past the interval, so the first tick
    // checks.
    int64_t timer = 2000000;
    bool status = true;
};

}  // namespace Monetization::Runtime::Internet
