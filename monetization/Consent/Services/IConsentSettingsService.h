#pragma once
// IConsentSettingsService: passes the user's consent to one outside service. Main thread.

#include "monetization/Consent/Core/ConsentInfo.h"

namespace Monetization::Runtime::Consent {

class IConsentSettingsService {
public:
    virtual ~IConsentSettingsService() = default;
    virtual void ApplySettings(ConsentInfo consentInfo) = 0;
};

}  // namespace Monetization::Runtime::Consent
