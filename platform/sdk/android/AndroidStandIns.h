#pragma once
// AndroidStandIns: the app's Android helper classes and the platform's toasts and Wi-Fi picker, as a
// desktop can offer them: the logger writes to the engine's log (keeping level and line), the device
// information answers the profile's advertising identifier, the watchdog only records, toasts appear
// on the overlay surfaces, and the Wi-Fi picker records that it was opened. The profile can make each
// one fail or take the current activity away.

#include <mutex>
#include <utility>

#include "engine/log/Log.h"
#include "monetization/Bridge/IAndroidLogger.h"
#include "monetization/Bridge/IAnrSupervisor.h"
#include "monetization/Bridge/IDeviceInfo.h"
#include "monetization/Bridge/IToastService.h"
#include "monetization/Bridge/IWifiPicker.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class AndroidStandIns final : public Monetization::Runtime::Bridge::IAndroidLogger,
                              public Monetization::Runtime::Bridge::IDeviceInfo,
                              public Monetization::Runtime::Bridge::IAnrSupervisor,
                              public Monetization::Runtime::Bridge::IToastService,
                              public Monetization::Runtime::Bridge::IWifiPicker {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    explicit AndroidStandIns(StandInContext& context) : context_(context) {}

    void logMessage(const std::string& line) override { Write(Engine::LogLevel::Info, line); }
    void logWarning(const std::string& line) override { Write(Engine::LogLevel::Warning, line); }
    void logError(const std::string& line) override { Write(Engine::LogLevel::Error, line); }
    std::optional<std::string> getAdvertisingId() override;
    void create() override;
    void start() override;
    void generateANROnMainThreadTEST() override;
    void Show(const std::string& text, bool isLong) override;
    void PickWifiNetwork() override;

    // Every line the layer logged through "com.corvane.utils.Logger".
    std::vector<Line> Lines() const;
    bool HasLine(std::string_view text) const;
    void Reset();

    CallLog watchdog{"ANRSupervisor"};
    CallLog toasts{"Toast"};
    CallLog wifi{"Wi-Fi picker"};

private:
    void Write(Engine::LogLevel level, const std::string& line);
    StandInContext& context_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace Platform::Sdk
