#include "engine/device/Application.h"

#include "engine/log/Log.h"

namespace Engine {
namespace {

// Used until a front end provides the real device: a quiet, online desktop.
class NoDevice final : public DeviceServices {
public:
    NetworkReachability Reachability() const override { return NetworkReachability::ReachableViaLocalArea; }
    std::string SystemLanguage() const override { return "English"; }
    int SystemMemoryMegabytes() const override { return 4096; }
    bool OpenUrl(const std::string& url) override {
        Log::Info("open url not available on this platform: {}", url);
        return false;
    }
    void SetKeepScreenOn(bool) override {}
    void Vibrate(int) override {}
    void CancelVibration() override {}
    std::string ApplicationVersion() const override { return "0.0.0"; }
    bool IsDevelopmentBuild() const override { return true; }
};

}  // namespace

DeviceServices& Application::Device() {
    static NoDevice none;
    return device_ ? *device_ : none;
}

}  // namespace Engine
