#pragma once
// MonetizationServices::SDK: the start-up, the privacy policy's acceptance and its web page.

#include "monetization/Consent/Privacy/PrivacyPolicyPanel.h"
#include "monetization/Services/MonetizationServices.h"

namespace Monetization::Runtime {

class MonetizationServices::SDK {
public:
    using PolicyHandler = Consent::PrivacyPolicyPanel::Handler;

    // A handler added after the policy was accepted runs at once and is not kept (the id is then 0).
    static int AddOnPolicyAccepted(PolicyHandler handler) {
        return Consent::PrivacyPolicyPanel::AddOnPolicyAccepted(std::move(handler));
    }
    static void RemoveOnPolicyAccepted(int id) { Consent::PrivacyPolicyPanel::RemoveOnPolicyAccepted(id); }
    // For builds whose SDK configuration turns the automatic start-up off.
    static void Initialize();
    static void VisitPrivacyPolicy();
};

}  // namespace Monetization::Runtime
