#pragma once
// AdjustConfiguration ("Configurations/AdjustToken"): the Adjust application token, environment and log
// level, and the token of the game's own Adjust events. Tokens are never logged.

#include <string>

#include "engine/reflection/TypeBuilder.h"
#include "monetization/Bridge/IAdjustSdk.h"

namespace Monetization::Runtime::Configurations {

struct AdjustConfiguration {
    ENGINE_RECORD(AdjustConfiguration)
    static void Describe(Engine::TypeBuilder<AdjustConfiguration>& t);

    std::string AppToken;
    Bridge::AdjustEnvironment Environment = Bridge::AdjustEnvironment::Sandbox;
    Bridge::AdjustLogLevel LogLevel = Bridge::AdjustLogLevel::Info;
    // The event token of the gameplay events (six lowercase letters).
    std::string GameplayEventToken;
};

}  // namespace Monetization::Runtime::Configurations
