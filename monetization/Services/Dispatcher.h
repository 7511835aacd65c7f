#pragma once
// MonetizationServices::Dispatcher: work for the main thread, from any thread.

#include "monetization/Services/MonetizationServices.h"
#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime {

class MonetizationServices::Dispatcher {
public:
    // Runs the action on the main thread at the next frame.
    static void Add(Utilities::Action action) { Utilities::ThreadDispatcher::Enqueue(std::move(action)); }
};

}  // namespace Monetization::Runtime
