#pragma once
// IDeviceInfo: the app's Android class "com.corvane.utils.DeviceInfo". getAdvertisingId answers the
// device's advertising identifier, or nothing when the activity or the bridge is not available.

#include <optional>
#include <string>

namespace Monetization::Runtime::Bridge {

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::optional<std::string> getAdvertisingId() = 0;
};

}  // namespace Monetization::Runtime::Bridge
