#pragma once
// IDispatcherService: queues an action to run on the main thread; callable from any thread.

#include "engine/core/Callback.h"

namespace Monetization::Runtime::Utilities {

using Action = Engine::Callback<void()>;

class IDispatcherService {
public:
    virtual ~IDispatcherService() = default;
    virtual void Enqueue(Action action) = 0;
};

}  // namespace Monetization::Runtime::Utilities
