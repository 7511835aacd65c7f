#pragma once
// AdjustConsentSettings: an Adjust third-party sharing record for the partner "google_dma" with the
// options "eea", "ad_personalization" and "ad_user_data" ("1" or "0"); its overall enabled state is
// left unset.

#include "monetization/Consent/Services/IConsentSettingsService.h"

namespace Monetization::Runtime::Consent {

class AdjustConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(ConsentInfo consentInfo) override;
};

}  // namespace Monetization::Runtime::Consent
