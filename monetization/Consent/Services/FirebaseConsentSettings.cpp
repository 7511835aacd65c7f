/*
 * Maps the personalisation flag to one status and sets it for three Firebase consent types in a
 * single call, provided Firebase Analytics is initialised.
 */
#include "monetization/Consent/Services/FirebaseConsentSettings.h"

#include "monetization/Analytics/AnalyticsManager.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Consent {

using Bridge::ConsentStatus;
using Bridge::ConsentType;
using Logger::Message;
using Logger::Tag;

void FirebaseConsentSettings::ApplySettings(ConsentInfo consentInfo) {
    // The consent is not kept here for later: ConsentManager::OnFirebaseInitialized reads it again
    // from the preferences.
    if (!Analytics::AnalyticsManager::IsNetworkInitialized<Analytics::FirebaseAnalyticsNetwork>()) {
        Message::LogWarning(Tag::Firebase,
                            "Failed to apply consent settings because analytics not initialized.");
        return;
    }
    // IsEuropeArea plays no part: a user outside the area with IsPersonalized false is denied as
    // well.
    const ConsentStatus status = consentInfo.IsPersonalized ? ConsentStatus::Granted : ConsentStatus::Denied;
    Message::Log(Tag::Firebase, std::string("Consent status is ") +
                                    (status == ConsentStatus::Granted ? "Granted" : "Denied"));
    Bridge::OutsideSdks::FirebaseAnalytics().SetConsent({{ConsentType::AdStorage, status},
                                                         {ConsentType::AdUserData, status},
                                                         {ConsentType::AdPersonalization, status}});
}

}  // namespace Monetization::Runtime::Consent
