#include "platform/sdk/SimulatedSdks.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameHooks.h"
#include "engine/log/Log.h"
#include "monetization/Bridge/OutsideSdks.h"

namespace Platform::Sdk {
namespace {

std::optional<std::string> ReadProfileText(const std::filesystem::path& file, std::string& where) {
    if (!file.empty()) {
        where = file.string();
        std::ifstream in(file);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    where = "Simulation/Default.json";
    Engine::AssetDatabase* assets = Engine::AssetDatabase::CurrentOrNull();
    return assets ? assets->ReadText(where) : std::nullopt;
}

[[maybe_unused]] const bool simulatedSdksInstalled = [] {
    SimulatedSdks& s = SimulatedSdks::Instance();
    Monetization::Runtime::Bridge::OutsideSdks::Install({
        .world = &s,
        .logger = &s.android,
        .deviceInfo = &s.android,
        .anrSupervisor = &s.android,
        .toasts = &s.android,
        .wifiPicker = &s.android,
        .firebaseApp = &s.firebaseApp,
        .firebaseAnalytics = &s.firebaseAnalytics,
        .firebaseRemoteConfig = &s.firebaseRemoteConfig,
        .adjust = &s.adjust,
        .appMetrica = &s.appMetrica,
    });
    Engine::StoreReview::SetFactory([] { return SimulatedSdks::Instance().storeReview.CreateClient(); });
    return Engine::FrameHooks::AtFrameStart([] { SimulatedSdks::Instance().Scheduler().FrameStart(); });
}();

}  // namespace

SimulatedSdks::SimulatedSdks() = default;

SimulatedSdks::~SimulatedSdks() {
    // Later calls (static destruction) get the layer's "not available" answers instead of this object.
    if (Monetization::Runtime::Bridge::OutsideSdks::Installed().world == this)
        Monetization::Runtime::Bridge::OutsideSdks::Install({});
}

SimulatedSdks& SimulatedSdks::Instance() {
    static SimulatedSdks instance;
    return instance;
}

void SimulatedSdks::UseProfileFile(std::filesystem::path file) {
    profileFile_ = std::move(file);
}

void SimulatedSdks::SetAdjustments(std::function<void(SimulationSettings&)> adjust) {
    adjust_ = std::move(adjust);
}

void SimulatedSdks::ProcessStarted() {
    context_.scheduler.Reset();
    firebaseAnalytics.Reset();
    firebaseRemoteConfig.Reset();
    adjust.calls.Clear();
    appMetrica.Reset();
    android.Reset();
    firebaseApp.calls.Clear();
    storeReview.Reset();
    SimulationSettings settings;
    std::string where;
    if (std::optional<std::string> text = ReadProfileText(profileFile_, where)) {
        std::string problem;
        if (!settings.Read(*text, problem)) Engine::Log::Error("{}: {}", where, problem);
    }
    if (adjust_) adjust_(settings);
    context_.settings = std::move(settings);
    context_.scheduler.SetFreeRunning(context_.settings.freeRunning);
}

}  // namespace Platform::Sdk
