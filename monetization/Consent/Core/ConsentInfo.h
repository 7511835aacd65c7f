#pragma once
// ConsentInfo: the consent the layer passes to the outside services: whether the consent regulation
// applies to this user, and whether personalised advertising is allowed.

namespace Monetization::Runtime::Consent {

class ConsentInfo {
public:
    constexpr ConsentInfo(bool isEuropeArea, bool isPersonalized)
        : IsEuropeArea(isEuropeArea), IsPersonalized(isPersonalized) {}
    const bool IsEuropeArea;
    const bool IsPersonalized;
};

}  // namespace Monetization::Runtime::Consent
