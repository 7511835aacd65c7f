#pragma once
// ApplovinMRec: MAX's medium rectangle, created on the first request at the configured position (or
// at the configured coordinates for Custom) with automatic refresh; it shows itself when loaded while
// the game wants one. Destroying it lets the next request create it anew.

#include "monetization/Ads/Abstraction/MRecAdUnit.h"
#include "monetization/Bridge/IAppLovinMaxSdk.h"

namespace Monetization::Runtime::Ads {

class ApplovinMRec final : public MRecAdUnit {
public:
    bool isCreated = false;

    void Initialize(const std::string& id) override;
    bool HasMRec() override;
    void ShowMRec() override;
    void HideMRec() override;
    void LoadMRec() override;
    void DestroyMRec() override;

private:
    void OnLoaded(std::string adUnit, Bridge::MaxAdInfo info);
    void OnLoadFailed(std::string adUnit, Bridge::MaxErrorInfo error);
    void OnRevenuePaid(std::string adUnit, Bridge::MaxAdInfo info);
    void OnClicked(std::string adUnit, Bridge::MaxAdInfo info);
};

}  // namespace Monetization::Runtime::Ads
