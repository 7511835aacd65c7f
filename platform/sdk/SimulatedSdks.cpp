#include "platform/sdk/SimulatedSdks.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameHooks.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/OverlayGui.h"
#include "monetization/Bridge/OutsideSdks.h"

namespace Platform::Sdk {
namespace {

// Sets where on both paths, so the caller can name the source in its messages. A named file that
// cannot be opened gives nullopt; it does not fall back to the default profile.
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

// The constant exists for the side effects of its initialiser: running the lambda makes the
// instance, installs it and registers the frame hook.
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
        .adMob = &s.adMob,
        .appLovinMax = &s.appLovinMax,
        .ump = &s.ump,
        .umpPreferences = &s.ump,
    });
    Engine::StoreReview::SetFactory([] { return SimulatedSdks::Instance().storeReview.CreateClient(); });
    return Engine::FrameHooks::AtFrameStart([] {
        // The connection is copied first, so callbacks handed over by this FrameStart see this
        // frame's online state.
        SimulatedSdks::Instance().FollowConnection();
        SimulatedSdks::Instance().Scheduler().FrameStart();
    });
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

void SimulatedSdks::ParkWorker() {
    SdkScheduler& scheduler = Scheduler();
    if (!scheduler.FreeRunning()) return;
    // Nothing more is delivered; one handed-over callback makes all the worker did visible here.
    scheduler.Reset();
    // Free running is switched off before the Post, so that the empty callback waits for the
    // FrameStart below on this thread.
    scheduler.SetFreeRunning(false);
    scheduler.Post(0, DeliveryThread::Worker, [] {});
    scheduler.FrameStart();
}

void SimulatedSdks::FollowConnection() {
    context_.online =
        Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

void SimulatedSdks::ProcessStarted() {
    // A free-running worker stops delivering when this game goes away, before the runtime it may
    // look up: the runtime's overlay pass owns the guard and destroys it first.
    if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull()) {
        struct ParkOnRuntimeEnd {
            ~ParkOnRuntimeEnd() { SimulatedSdks::Instance().ParkWorker(); }
        };
        // The hook draws nothing; its capture keeps the guard alive until the overlay drops it.
        // Copies of the lambda share one guard, so ParkWorker runs once, when the last copy goes.
        runtime->Overlay().AddHook([guard = std::make_shared<ParkOnRuntimeEnd>()](Engine::OverlayGui&) {});
    }
    context_.scheduler.Reset();
    FollowConnection();
    firebaseAnalytics.Reset();
    firebaseRemoteConfig.Reset();
    adjust.calls.Clear();
    appMetrica.Reset();
    android.Reset();
    firebaseApp.calls.Clear();
    storeReview.Reset();
    ump.Reset();
    adMob.Reset();
    appLovinMax.Reset();
    adPresenter.Reset();
    SimulationSettings settings;
    std::string where;
    // Without profile text the settings keep their defaults. A profile that does not read is
    // logged, and the run goes on with what settings then holds.
    if (std::optional<std::string> text = ReadProfileText(profileFile_, where)) {
        std::string problem;
        std::vector<std::string> unknown;
        if (!settings.Read(*text, problem, &unknown)) Engine::Log::Error("{}: {}", where, problem);
        for (const std::string& member : unknown)
            Engine::Log::Warning("{}: '{}' is not used by this build", where, member);
    }
    // Runs after the profile and before the settings are published, so an adjustment overrides the
    // file's value.
    if (adjust_) adjust_(settings);
    context_.settings = std::move(settings);
    context_.scheduler.SetFreeRunning(context_.settings.freeRunning);
}

}  // namespace Platform::Sdk
