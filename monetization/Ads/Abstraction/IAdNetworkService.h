#pragma once
// IAdNetworkService: starts one advertising network's SDK. onInitialized runs once, on any thread, when
// the SDK is ready, and never when it does not start.

#include <functional>
#include <string>

namespace Monetization::Runtime::Ads {

class IAdNetworkService {
public:
    virtual ~IAdNetworkService() = default;
    virtual void Initialize(const std::string& appID, std::function<void()> onInitialized) = 0;
};

}  // namespace Monetization::Runtime::Ads
