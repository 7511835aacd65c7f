/*
 * Turns the two consent flags into text options for Adjust and sends them as one sharing record.
 */
#include "monetization/Consent/Services/AdjustConsentSettings.h"

#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Consent {

void AdjustConsentSettings::ApplySettings(ConsentInfo consentInfo) {
    Bridge::AdjustThirdPartySharing sharing;
    const char* eea = consentInfo.IsEuropeArea ? "1" : "0";
    // This flag feeds two options: with IsEuropeArea true and IsPersonalized false the record
    // carries eea "1", ad_personalization "0" and ad_user_data "0".
    const char* personalised = consentInfo.IsPersonalized ? "1" : "0";
    sharing.granularOptions = {{"google_dma", "eea", eea},
                               {"google_dma", "ad_personalization", personalised},
                               {"google_dma", "ad_user_data", personalised}};
    Bridge::OutsideSdks::Adjust().TrackThirdPartySharing(sharing);
    Logger::Message::Log(Logger::Tag::Adjust, "Consent Applied");
}

}  // namespace Monetization::Runtime::Consent
