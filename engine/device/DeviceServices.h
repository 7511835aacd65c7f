#pragma once
// DeviceServices: what the game and the monetization layer ask of the device. Platform code implements
// it (the desktop front end, the scriptable headless one); nothing above the platform knows which.

#include <string>

#include "engine/reflection/EnumInfo.h"

namespace Engine {

enum class NetworkReachability : uint8_t { NotReachable, ReachableViaCarrierData, ReachableViaLocalArea };
ENGINE_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierData, ReachableViaLocalArea)

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual NetworkReachability Reachability() const = 0;
    // An English language name, e.g. "English".
    virtual std::string SystemLanguage() const = 0;
    virtual int SystemMemoryMegabytes() const = 0;
    // Opens a web address in the user's browser, without a shell. False when it could not.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Keeps the screen on (true) or lets it sleep as the system decides.
    virtual void SetKeepScreenOn(bool keepOn) = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void CancelVibration() = 0;
    virtual std::string ApplicationVersion() const = 0;
    // A development build shows diagnostics that a store build does not.
    virtual bool IsDevelopmentBuild() const = 0;
};

}  // namespace Engine
