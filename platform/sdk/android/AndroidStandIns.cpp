/*
 * Turns the Android helper calls into records. The simulation settings decide whether a call
 * throws, is dropped or goes through, and one that goes through lands in its call log before
 * anything is drawn. Logger lines take another path: to the engine's log, then into a list guarded
 * by mutex_, which Lines and HasLine read.
 */
#include "platform/sdk/android/AndroidStandIns.h"

#include <stdexcept>

#include "engine/runtime/Runtime.h"
#include "platform/overlay/OverlaySurfaces.h"

namespace Platform::Sdk {

// The engine's log is written before mutex_ is taken, so the lock covers only the kept copy.
void AndroidStandIns::Write(Engine::LogLevel level, const std::string& line) {
    Engine::Log::Write(level, line);
    std::lock_guard lock(mutex_);
    lines_.push_back({level, line});
}

std::optional<std::string> AndroidStandIns::getAdvertisingId() {
    if (!context_.settings.hasActivity) return std::nullopt;
    return context_.settings.advertisingId;
}

// Throws before recording, so the watchdog log holds only calls that found the class.
void AndroidStandIns::create() {
    if (context_.settings.anrSupervisorMissing) throw std::runtime_error("class ANRSupervisor not found");
    watchdog.Add("create");
}

void AndroidStandIns::start() {
    if (context_.settings.anrSupervisorMissing) throw std::runtime_error("class ANRSupervisor not found");
    watchdog.Add("start");
}

void AndroidStandIns::generateANROnMainThreadTEST() {
    if (context_.settings.anrSupervisorMissing) throw std::runtime_error("class ANRSupervisor not found");
    // Recorded only: blocking the main thread would stop the run.
    watchdog.Add("generateANROnMainThreadTEST");
}

// Without an activity the toast is dropped silently, even when toastFails is set; PickWifiNetwork
// throws in that case.
void AndroidStandIns::Show(const std::string& text, bool isLong) {
    if (!context_.settings.hasActivity) return;
    if (context_.settings.toastFails) throw std::runtime_error("Toast.makeText failed");
    toasts.Add(text + (isLong ? " (long)" : " (short)"));
    if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull())
        OverlaySurfaces::Of(*runtime).ShowToast(text, isLong);
}

void AndroidStandIns::PickWifiNetwork() {
    if (!context_.settings.hasActivity) throw std::runtime_error("no current activity");
    if (context_.settings.wifiPickerFails)
        throw std::runtime_error("ACTION_PICK_WIFI_NETWORK could not be started");
    wifi.Add("startActivity ACTION_PICK_WIFI_NETWORK");
}

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<AndroidStandIns::Line> AndroidStandIns::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool AndroidStandIns::HasLine(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const Line& l : lines_)
        if (l.text == text) return true;
    return false;
}

void AndroidStandIns::Reset() {
    watchdog.Clear();
    toasts.Clear();
    wifi.Clear();
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace Platform::Sdk
