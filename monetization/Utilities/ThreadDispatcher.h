#pragma once
// ThreadDispatcher: the process's one dispatcher. Enqueue is the layer's only entry point that any
// thread may call; the actions run on the main thread when the persistent component ticks it.

#include "monetization/Utilities/CustomDispatcher.h"

namespace Monetization::Runtime::Utilities {

class ThreadDispatcher {
public:
    static void Enqueue(Action action) { Dispatcher().Enqueue(std::move(action)); }
    static ITickable& GetTickable() { return Dispatcher(); }
    static CustomDispatcher& Dispatcher();
};

}  // namespace Monetization::Runtime::Utilities
