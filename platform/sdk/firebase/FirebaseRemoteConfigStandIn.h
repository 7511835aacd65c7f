#pragma once
// FirebaseRemoteConfigStandIn: Firebase Remote Config with a local "server": the profile's remote
// values, served by a fetch and made current by an activation. Defaults, fetch and activation finish
// after the profile's latencies, on the main thread. A value reads Remote once activated, Default when
// only a default has it, Static and empty otherwise.

#include <map>
#include <mutex>

#include "monetization/Bridge/IFirebaseRemoteConfig.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class FirebaseRemoteConfigStandIn final : public Monetization::Runtime::Bridge::IFirebaseRemoteConfig {
public:
    explicit FirebaseRemoteConfigStandIn(StandInContext& context) : context_(context) {}
    void SetDefaultsAsync(const Monetization::Runtime::Bridge::RemoteDefaults& defaults,
                          std::function<void()> onMainThread) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(bool)> onMainThread) override;
    Monetization::Runtime::Bridge::FetchInfo Info() const override;
    void ActivateAsync(std::function<void()> onMainThread) override;
    Monetization::Runtime::Bridge::ConfigValue GetValue(const std::string& key) const override;

    void Reset();
    CallLog calls{"Firebase Remote Config"};

private:
    StandInContext& context_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    Monetization::Runtime::Bridge::FetchInfo info_;
};

}  // namespace Platform::Sdk
