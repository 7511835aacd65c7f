#pragma once
// DelayedActionManager: the process's one delayed-action list. Main thread only: code on another thread
// first queues itself through ThreadDispatcher.

#include "monetization/Utilities/ConcurrentActions.h"

namespace Monetization::Runtime::Utilities {

class DelayedActionManager {
public:
    static void Add(Action action, float delay, bool ignoreTimeScale) {
        Actions().AddAction(std::move(action), delay, ignoreTimeScale);
    }
    static ITickable& GetTickable() { return Actions(); }
    static ConcurrentActions& Actions();
};

}  // namespace Monetization::Runtime::Utilities
