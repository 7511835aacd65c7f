/*
 * Collects actions from other threads in one vector and runs them from a second, swapped under the
 * lock. The atomic flag lets Tick skip the lock when nothing waits.
 */
#include "monetization/Utilities/CustomDispatcher.h"

#include <exception>
#include <string>

#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"
#include "monetization/Utilities/MonetizationConstants.h"

namespace Monetization::Runtime::Utilities {

CustomDispatcher::CustomDispatcher() {
    adEventsQueue.reserve(64);
    draining_.reserve(64);
}

void CustomDispatcher::Enqueue(Action action) {
    std::lock_guard guard(lock_);
    adEventsQueue.push_back(std::move(action));
    // Written only when it changes, so a burst of producers does not keep pulling the line around.
    if (adEventsQueueEmpty.load(std::memory_order_relaxed))
        adEventsQueueEmpty.store(false, std::memory_order_release);
}

void CustomDispatcher::Tick() {
    if (adEventsQueueEmpty.load(std::memory_order_acquire)) return;
    for (;;) {
        {
            std::lock_guard guard(lock_);
            if (adEventsQueue.empty()) {
                // Stored while the lock is held, so no Enqueue can slip in between the empty test
                // and the store; its action would otherwise sit behind a flag that says empty.
                adEventsQueueEmpty.store(true, std::memory_order_release);
                return;
            }
            // The other vector is empty here, so the swap leaves an empty queue, and both buffers
            // keep their capacity for reuse.
            adEventsQueue.swap(draining_);
        }
        for (Action& action : draining_)
            Run(action);
        draining_.clear();
    }
}

void CustomDispatcher::ReportFailure(std::exception_ptr error) {
    if (MonetizationConstants::UseLogs()) {
        Logger::Message::LogException(Logger::Tag::Dispatcher, error);
        return;
    }
    std::string what = "unknown exception";
    try {
        // Rethrowing is how the message is read out of an exception_ptr. A null pointer or a type
        // not derived from std::exception keeps the default text.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Bridge::OutsideSdks::AppMetrica().ReportUnhandledException(what, "");
}

void CustomDispatcher::Run(Action& action) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

void CustomDispatcher::Clear() {
    std::lock_guard guard(lock_);
    adEventsQueue.clear();
    adEventsQueueEmpty.store(true, std::memory_order_release);
}

}  // namespace Monetization::Runtime::Utilities
