#pragma once
// FirebaseConsentSettings: Firebase Analytics consent for ad storage, ad user data and ad
// personalisation, all granted when personalised advertising is allowed and denied otherwise
// (analytics storage is left as it is). Nothing is set while Firebase Analytics is not initialised;
// the consent manager applies the stored consent once it is.

#include "monetization/Consent/Services/IConsentSettingsService.h"

namespace Monetization::Runtime::Consent {

class FirebaseConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(ConsentInfo consentInfo) override;
};

}  // namespace Monetization::Runtime::Consent
