#pragma once
// FirebaseAppStandIn: Firebase's dependency check; the profile gives its status and latency. The
// continuation runs on the main thread.

#include "monetization/Bridge/IFirebaseApp.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class FirebaseAppStandIn final : public Monetization::Runtime::Bridge::IFirebaseApp {
public:
    explicit FirebaseAppStandIn(StandInContext& context) : context_(context) {}
    void CheckAndFixDependenciesAsync(
        std::function<void(Monetization::Runtime::Bridge::DependencyStatus)> onMainThread) override;
    CallLog calls{"Firebase"};

private:
    StandInContext& context_;
};

}  // namespace Platform::Sdk
