#pragma once
// IUserMessagingPlatformService: the consent platform as the layer calls it. Initialize answers one
// text describing the outcome; ShowPrivacyOptionsForm answers nothing on success or the platform's
// error text.

#include <functional>
#include <optional>
#include <string>

#include "monetization/Configurations/ConsentConfiguration.h"

namespace Monetization::Runtime::Consent {

class IUserMessagingPlatformService {
public:
    virtual ~IUserMessagingPlatformService() = default;
    virtual void Initialize(const Configurations::ConsentConfiguration& settings,
                            std::function<void(const std::string&)> onComplete) = 0;
    virtual void ShowPrivacyOptionsForm(
        std::function<void(const std::optional<std::string>&)> onComplete) = 0;
    virtual bool PrivacyOptionsRequired() const = 0;
};

}  // namespace Monetization::Runtime::Consent
