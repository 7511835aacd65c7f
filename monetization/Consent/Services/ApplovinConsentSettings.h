#pragma once
// ApplovinConsentSettings: AppLovin MAX's do-not-sell and has-user-consent flags, from whether
// personalised advertising is allowed. Given whenever MAX was started in this process, and skipped
// only when it was not (the remote settings kept it off small devices at its start).

#include "monetization/Consent/Services/IConsentSettingsService.h"

namespace Monetization::Runtime::Consent {

class ApplovinConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(ConsentInfo consentInfo) override;
};

}  // namespace Monetization::Runtime::Consent
