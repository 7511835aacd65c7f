#pragma once
// PrivacyConfiguration ("Configurations/PrivacyPolicyPanel"): the privacy-policy web address and the
// panel template.

#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Monetization::Runtime::Configurations {

struct PrivacyConfiguration {
    ENGINE_RECORD(PrivacyConfiguration)
    static void Describe(Engine::TypeBuilder<PrivacyConfiguration>& t);

    std::string PrivacyPolicyLink;
    std::string PanelPath;
};

}  // namespace Monetization::Runtime::Configurations
