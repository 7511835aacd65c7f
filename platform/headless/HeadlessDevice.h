#pragma once
// HeadlessDevice: device services for runs without a window: every value is settable by a test or a
// simulation profile, and every request (opened addresses, vibrations, screen-on) is recorded.
// Nothing here reaches the real machine: OpenUrl only records.

#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"

namespace Platform {

class HeadlessDevice final : public Engine::DeviceServices {
public:
    Engine::NetworkReachability reachability = Engine::NetworkReachability::ReachableViaLocalArea;
    std::string language = "English";
    int memoryMegabytes = 4096;
    std::string version = "1.0.9";
    bool developmentBuild = true;

    // What the game asked for.
    std::vector<std::string> openedUrls;
    std::vector<int> vibrations;  // milliseconds; -1 for a cancel
    bool keepScreenOn = false;

    Engine::NetworkReachability Reachability() const override { return reachability; }
    std::string SystemLanguage() const override { return language; }
    int SystemMemoryMegabytes() const override { return memoryMegabytes; }
    bool OpenUrl(const std::string& url) override;
    void SetKeepScreenOn(bool keepOn) override { keepScreenOn = keepOn; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void CancelVibration() override { vibrations.push_back(-1); }
    std::string ApplicationVersion() const override { return version; }
    bool IsDevelopmentBuild() const override { return developmentBuild; }
};

}  // namespace Platform
