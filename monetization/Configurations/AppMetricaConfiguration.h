#pragma once
// AppMetricaConfiguration ("Configurations/AppMetricaSettings"): how AppMetrica is activated. The API
// key is never logged.

#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Monetization::Runtime::Configurations {

struct AppMetricaConfiguration {
    ENGINE_RECORD(AppMetricaConfiguration)
    static void Describe(Engine::TypeBuilder<AppMetricaConfiguration>& t);

    std::string ApiKey;
    bool Logs = false;
    bool CrashReporting = true;
    bool NativeCrashReporting = true;
    bool SessionsAutoTracking = true;
    int SessionTimeout = 10;
};

}  // namespace Monetization::Runtime::Configurations
