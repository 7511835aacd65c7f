#pragma once
// DesktopDevice: the device services of the desktop front end. The connection is a switch the player
// flips (online by default); the language comes from the environment's LANG; memory from the system.
// OpenUrl starts xdg-open with the address as its only argument (no shell) and only for http and https
// addresses. Vibration has no motor here: each request is logged and goes to the on-screen indicator
// the front end draws (VibrationIndicator).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/device/DeviceServices.h"
#include "platform/desktop/VibrationIndicator.h"

namespace Platform {

class DesktopDevice final : public Engine::DeviceServices {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    // The English name of a POSIX locale's language ("fr_FR.UTF-8" is "French"); "English" when unknown.
    static std::string LanguageOfLocale(std::string_view locale);
    // True for an http or https address without spaces or control characters.
    static bool IsOpenableUrl(std::string_view url);

    Engine::NetworkReachability Reachability() const override { return reachability_; }
    std::string SystemLanguage() const override { return language_; }
    int SystemMemoryMegabytes() const override;
    bool OpenUrl(const std::string& url) override;
    void SetKeepScreenOn(bool keepOn) override;
    void Vibrate(int milliseconds) override;
    void CancelVibration() override;
    std::string ApplicationVersion() const override { return version_; }
    bool IsDevelopmentBuild() const override { return true; }

    // Front-end side.
    void SetOnline(bool online);
    bool IsOnline() const { return reachability_ != Engine::NetworkReachability::NotReachable; }
    void SetReachability(Engine::NetworkReachability reachability) { reachability_ = reachability; }
    void SetLanguage(std::string language) { language_ = std::move(language); }
    void SetVersion(std::string version) { version_ = std::move(version); }
    bool KeepsScreenOn() const { return keepScreenOn_; }
    // What the vibration requests show; the front end advances and draws it.
    VibrationIndicator& Vibration() { return vibration_; }
    const VibrationIndicator& Vibration() const { return vibration_; }
    // Collects browser processes that have finished.
    void ReapChildren();

private:
    Engine::NetworkReachability reachability_ = Engine::NetworkReachability::ReachableViaLocalArea;
    std::string language_;
    std::string version_ = "1.0.9";
    bool keepScreenOn_ = false;
    VibrationIndicator vibration_;
    std::vector<pid_t> children_;
};

}  // namespace Platform
