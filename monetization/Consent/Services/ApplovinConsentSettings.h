#pragma once
// ApplovinConsentSettings: AppLovin MAX's do-not-sell and has-user-consent flags, from whether
// personalised advertising is allowed. Skipped on devices where the remote settings keep MAX off
// (DisableMaxOn2GBDevices with at most 2048 MB of memory).

#include "monetization/Consent/Services/IConsentSettingsService.h"

namespace Monetization::Runtime::Consent {

class ApplovinConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(ConsentInfo consentInfo) override;
};

}  // namespace Monetization::Runtime::Consent
