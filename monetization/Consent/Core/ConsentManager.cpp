/*
 * Passes the two stored consent flags to three service adapters and owns the consent platform
 * service. UpdateConsentOnMainThread and OnFirebaseInitialized read the flags through
 * StoredConsent at the moment they run, so an adapter gets the preferences as they stand then, not
 * as they stood when the update was asked for.
 */
#include "monetization/Consent/Core/ConsentManager.h"

#include "monetization/Consent/Core/AdmobConsentManagement.h"
#include "monetization/Consent/Services/AdjustConsentSettings.h"
#include "monetization/Consent/Services/ApplovinConsentSettings.h"
#include "monetization/Consent/Services/FirebaseConsentSettings.h"
#include "monetization/Utilities/MonetizationPreferences.h"
#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime::Consent {

using Utilities::MonetizationPreferences;

namespace {
FirebaseConsentSettings firebaseConsentSettings;
ApplovinConsentSettings applovinConsentSettings;
AdjustConsentSettings adjustConsentSettings;
const std::array<IConsentSettingsService*, 3> consentServices = {
    &firebaseConsentSettings, &applovinConsentSettings, &adjustConsentSettings};
}  // namespace

IUserMessagingPlatformService& ConsentManager::UMP() {
    // Created at the first use, and again at the first use after Reset; a service given to SetUMP
    // before that is used instead.
    if (!ump_) ump_ = std::make_unique<AdmobConsentManagement>();
    return *ump_;
}

void ConsentManager::SetUMP(std::unique_ptr<IUserMessagingPlatformService> service) {
    ump_ = std::move(service);
}

const std::array<IConsentSettingsService*, 3>& ConsentManager::ConsentServices() {
    return consentServices;
}

ConsentInfo ConsentManager::StoredConsent() {
    return ConsentInfo(MonetizationPreferences::ConsentEuropeanArea.Get(),
                       MonetizationPreferences::PersonalizedAds.Get());
}

void ConsentManager::UpdateConsentOnMainThread() {
    Utilities::ThreadDispatcher::Enqueue([] {
        const ConsentInfo info = StoredConsent();
        for (IConsentSettingsService* service : consentServices)
            service->ApplySettings(info);
    });
}

void ConsentManager::OnFirebaseInitialized() {
    // Until an answer is recorded the flags are only defaults, and Firebase must not get them as
    // the user's choice.
    if (MonetizationPreferences::HasUserConsent.Get()) firebaseConsentSettings.ApplySettings(StoredConsent());
}

void ConsentManager::Reset() {
    // StopListening belongs to AdmobConsentManagement alone, hence the cast, and it must come
    // before the object is destroyed. With no service the cast gives null and the call is skipped.
    if (auto* admob = dynamic_cast<AdmobConsentManagement*>(ump_.get())) admob->StopListening();
    ump_.reset();
}

}  // namespace Monetization::Runtime::Consent
