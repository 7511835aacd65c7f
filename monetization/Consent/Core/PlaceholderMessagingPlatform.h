#pragma once
// PlaceholderMessagingPlatform: stands where the consent platform service goes until consent
// gathering is built. It logs what it is asked, never answers, and reports no privacy options.

#include "monetization/Consent/Core/IUserMessagingPlatformService.h"

namespace Monetization::Runtime::Consent {

class PlaceholderMessagingPlatform final : public IUserMessagingPlatformService {
public:
    void Initialize(const Configurations::ConsentConfiguration& settings,
                    std::function<void(const std::string&)> onComplete) override;
    void ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) override;
    bool PrivacyOptionsRequired() const override { return false; }
};

}  // namespace Monetization::Runtime::Consent
