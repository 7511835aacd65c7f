#pragma once
// ConsentConfiguration ("Configurations/ConsentDebugging"): how the consent form pauses the game, and
// the debug geography with the hashed identifiers of test devices (kept only in the asset).

#include <string>
#include <vector>

#include "engine/reflection/TypeBuilder.h"

namespace Monetization::Runtime::Configurations {

struct ConsentConfiguration {
    ENGINE_RECORD(ConsentConfiguration)
    static void Describe(Engine::TypeBuilder<ConsentConfiguration>& t);

    enum class DebugGeography : uint8_t { Disabled, GDPR, Other };

    bool PauseTimeScale = true;
    bool MuteAudioListener = true;
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> DeviceIds;
};
ENGINE_ENUM(ConsentConfiguration::DebugGeography, Disabled, GDPR, Other)

}  // namespace Monetization::Runtime::Configurations
