#pragma once
// InternetPanelObject: the no-internet panel itself. While it exists game time and audio are frozen
// (as its configuration asks); its retry button asks the manager to look again.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Monetization::Runtime::Internet {

class InternetPanelObject : public Engine::Component {
    ENGINE_COMPONENT(InternetPanelObject, Engine::Component)
    static void Describe(Engine::TypeBuilder<InternetPanelObject>& t);

    Engine::Event<> OnRetryButtonClickedEvent;
    // The resource path of the panel's own configuration (its pausing flags).
    std::string configuration = "Configurations/InternetPopupSettings";

    InternetPanelObject() = default;
    InternetPanelObject(const InternetPanelObject& o)
        : Engine::Component(o), configuration(o.configuration) {}

    void PauseBackground(bool value);
    void PanelRetryButton();
    // English: the toast "No Internet Connection!"; any other language: the Wi-Fi network picker.
    void ShowToast();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Monetization::Runtime::Internet
