#pragma once
// InternetPanelConfiguration ("Configurations/InternetPopupSettings"): whether the no-internet panel is
// monitored every second or shown only on request, what it freezes, and its template.

#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Monetization::Runtime::Configurations {

struct InternetPanelConfiguration {
    ENGINE_RECORD(InternetPanelConfiguration)
    static void Describe(Engine::TypeBuilder<InternetPanelConfiguration>& t);

    enum class PanelVisibility : uint8_t { ViaCode, UpdateLoop };

    PanelVisibility Visibility = PanelVisibility::ViaCode;
    bool PauseTimeScale = true;
    bool MuteAudioListener = true;
    std::string PanelPath;
};
ENGINE_ENUM(InternetPanelConfiguration::PanelVisibility, ViaCode, UpdateLoop)

}  // namespace Monetization::Runtime::Configurations
