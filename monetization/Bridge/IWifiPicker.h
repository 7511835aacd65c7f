#pragma once
// IWifiPicker: starts the system's Wi-Fi network picker (the "wifi" system service and an intent with
// WifiManager.ACTION_PICK_WIFI_NETWORK started from the current activity). Throws on any failure.

namespace Monetization::Runtime::Bridge {

class IWifiPicker {
public:
    virtual ~IWifiPicker() = default;
    virtual void PickWifiNetwork() = 0;
};

}  // namespace Monetization::Runtime::Bridge
