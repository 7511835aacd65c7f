#pragma once
// StandInContext: what every stand-in shares: the delivery scheduler, the events file and the
// simulated outside world of this run.

#include <atomic>

#include "platform/sdk/core/EventsFile.h"
#include "platform/sdk/core/SdkScheduler.h"
#include "platform/sdk/core/SimulationSettings.h"

namespace Platform::Sdk {

struct StandInContext {
    SdkScheduler scheduler;
    EventsFile events;
    SimulationSettings settings;
    // Whether the device has a connection, as of the latest frame start (kept by the main thread, read
    // on any). An outside network cannot load, refresh or count an impression without one.
    std::atomic<bool> online{true};
    // Seconds on the virtual clock, for records.
    double Now() const { return static_cast<double>(scheduler.Now()) / 1e6; }
};

}  // namespace Platform::Sdk
