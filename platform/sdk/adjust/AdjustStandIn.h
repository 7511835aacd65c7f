#pragma once
// AdjustStandIn: Adjust. Records the start (never the token), ad revenue, third-party sharing and
// events, and emits the profile's attribution after its delay on its thread.

#include "monetization/Bridge/IAdjustSdk.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class AdjustStandIn final : public Monetization::Runtime::Bridge::IAdjustSdk {
public:
    explicit AdjustStandIn(StandInContext& context) : context_(context) {}
    void Start(Monetization::Runtime::Bridge::AdjustConfig config) override;
    void TrackAdRevenue(const Monetization::Runtime::Bridge::AdjustAdRevenue& revenue) override;
    void TrackThirdPartySharing(
        const Monetization::Runtime::Bridge::AdjustThirdPartySharing& sharing) override;
    void TrackEvent(const Monetization::Runtime::Bridge::AdjustEvent& event) override;
    CallLog calls{"Adjust"};

private:
    StandInContext& context_;
};

}  // namespace Platform::Sdk
