#pragma once
// CustomDispatcher: a lock-guarded queue of actions that other threads fill and the main thread drains
// at the start of each frame (the first tickable).
//
// The drain swaps the queue out under the (spin) lock and runs the actions with the lock released, so an
// Enqueue from another thread never waits for an action, and an action may wait on a thread that
// enqueues. Work enqueued while the drain runs (by an action or by another thread) still runs in the
// same drain: Tick returns only when the queue is empty. An action's exception is caught and reported
// (UseLogs on: LogException [Dispatcher]; off: AppMetrica's unhandled-exception report) and the other
// actions run. When idle, Tick costs one atomic read and takes no lock.

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "monetization/Utilities/IDispatcherService.h"
#include "monetization/Utilities/ITickable.h"
#include "monetization/Utilities/SpinLock.h"

namespace Monetization::Runtime::Utilities {

class CustomDispatcher final : public IDispatcherService, public ITickable {
public:
    CustomDispatcher();
    void Enqueue(Action action) override;
    void Tick() override;
    // Forgets every queued action (a new process in tests).
    void Clear();
    bool IsEmpty() const { return adEventsQueueEmpty.load(std::memory_order_acquire); }
    // What happens to an action that threw: with logs on it is logged with its exception; otherwise the
    // device analytics service gets it as an unhandled exception. The delayed actions report alike.
    static void ReportFailure(std::exception_ptr error);

private:
    void Run(Action& action);

    // The empty hint sits on its own cache line: the main thread reads it every frame while producers
    // take the lock.
    alignas(64) std::atomic<bool> adEventsQueueEmpty{true};
    alignas(64) SpinLock lock_;
    std::vector<Action> adEventsQueue;
    std::vector<Action> draining_;
};

}  // namespace Monetization::Runtime::Utilities
