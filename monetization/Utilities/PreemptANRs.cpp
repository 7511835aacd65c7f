/*
 * Starts the watchdog through the outside bridge when the component starts, and offers a button
 * handler that provokes a test hang where that is enabled. Both paths go through one guard that
 * logs exceptions, so a failing watchdog does not stop the game.
 */
#include "monetization/Utilities/PreemptANRs.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "monetization/Bridge/OutsideSdks.h"

namespace Monetization::Runtime::Utilities {
namespace {

template <typename F>
void CallWatchdog(const char* what, F&& call) {
    try {
        // The bridge is fetched inside the try, so a failure to obtain it is logged like a failed
        // call.
        call(Bridge::OutsideSdks::AnrSupervisor());
    } catch (const std::exception& e) {
        Engine::Log::Error("ANRSupervisor.{} failed: {}", what, e.what());
    } catch (...) {
        Engine::Log::Error("ANRSupervisor.{} failed", what);
    }
}

}  // namespace

void PreemptANRs::OnStart() {
    // Only a root object is marked to persist; one with a parent is left to its parent's lifetime.
    if (!Owner().Parent()) Engine::World::Current().DontDestroyOnLoad(Owner());
    // Each call has its own guard, so start is still tried after create has failed.
    CallWatchdog("create", [](Bridge::IAnrSupervisor& s) { s.create(); });
    CallWatchdog("start", [](Bridge::IAnrSupervisor& s) { s.start(); });
}

void PreemptANRs::OnTestButtonClicked() {
    if (!TestTriggerEnabled) {
        Engine::Log::Info("ANRSupervisor test trigger is off in this build");
        return;
    }
    CallWatchdog("start", [](Bridge::IAnrSupervisor& s) { s.start(); });
    CallWatchdog("generateANROnMainThreadTEST",
                 [](Bridge::IAnrSupervisor& s) { s.generateANROnMainThreadTEST(); });
}

}  // namespace Monetization::Runtime::Utilities
