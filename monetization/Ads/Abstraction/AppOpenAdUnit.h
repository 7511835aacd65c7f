#pragma once
// AppOpenAdUnit: the app-open format of one network. With showAppOpenOnLoad set, the unit shows the
// first advertisement it loads.

#include "monetization/Ads/Abstraction/AdUnit.h"

namespace Monetization::Runtime::Ads {

class AppOpenAdUnit : public AdUnit {
public:
    static constexpr const char* FullTypeName = "Monetization::Runtime::Ads::AppOpenAdUnit";

    std::string placementName;
    bool isAppOpenVisible = false;
    bool showAppOpenOnLoad = false;

    AdFormat AdType() const override { return AdFormat::AppOpen; }
    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen(const std::string& placementName) = 0;
    // Whether an app-open advertisement can be shown now; when it cannot and doRequest is true, a load
    // starts.
    virtual bool HasAppOpen(bool doRequest) = 0;
    void ShowAppopenOnLoad(bool value) { showAppOpenOnLoad = value; }
};

}  // namespace Monetization::Runtime::Ads
