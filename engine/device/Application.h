#pragma once
// Application: the running application as game code sees it: its version, the device's services, its
// foreground/background state and focus. The front end reports state changes through the Runtime.

#include <string>

#include "engine/core/Event.h"
#include "engine/device/DeviceServices.h"

namespace Engine {

enum class AppState : uint8_t { Foreground, Background };

class Application {
public:
    static DeviceServices& Device();
    static void SetDevice(DeviceServices* device) { device_ = device; }

    static std::string Version() { return Device().ApplicationVersion(); }
    static NetworkReachability InternetReachability() { return Device().Reachability(); }
    static bool OpenUrl(const std::string& url) { return Device().OpenUrl(url); }
    static bool IsFocused() { return focused_; }
    static bool IsPaused() { return paused_; }
    static bool IsQuitting() { return quitting_; }

    // Raised when the application goes to the background or comes back.
    static Event<AppState>& StateChanged() { return stateChanged_; }

private:
    friend class Runtime;
    static inline DeviceServices* device_ = nullptr;
    static inline bool focused_ = true;
    static inline bool paused_ = false;
    static inline bool quitting_ = false;
    static inline Event<AppState> stateChanged_;
};

}  // namespace Engine
