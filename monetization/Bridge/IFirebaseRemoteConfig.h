#pragma once
// IFirebaseRemoteConfig: Firebase Remote Config. Every completion runs later on the main thread, never
// inside the call that asked for it.

#include <functional>
#include <string>

#include "monetization/Bridge/FirebaseTypes.h"

namespace Monetization::Runtime::Bridge {

class IFirebaseRemoteConfig {
public:
    virtual ~IFirebaseRemoteConfig() = default;
    virtual void SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> onMainThread) = 0;
    // The completion tells whether the fetch task completed.
    virtual void FetchAsync(double cacheExpirationSeconds,
                            std::function<void(bool isCompleted)> onMainThread) = 0;
    virtual FetchInfo Info() const = 0;
    virtual void ActivateAsync(std::function<void()> onMainThread) = 0;
    // An unknown key answers an empty value with source Static.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace Monetization::Runtime::Bridge
