#pragma once
// SDKConfiguration ("Configurations/SDKConfiguration"): whether the layer starts by itself after the
// first scene has loaded.

#include "engine/reflection/TypeBuilder.h"

namespace Monetization::Runtime::Configurations {

struct SDKConfiguration {
    ENGINE_RECORD(SDKConfiguration)
    static void Describe(Engine::TypeBuilder<SDKConfiguration>& t);

    bool AutoInitialize = true;
};

}  // namespace Monetization::Runtime::Configurations
