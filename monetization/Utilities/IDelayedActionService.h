#pragma once
// IDelayedActionService: runs an action after a delay in seconds, counted in scaled or unscaled time.
// Main thread only.

#include "monetization/Utilities/IDispatcherService.h"

namespace Monetization::Runtime::Utilities {

class IDelayedActionService {
public:
    virtual ~IDelayedActionService() = default;
    virtual void AddAction(Action action, float delay, bool ignoreTimeScale) = 0;
};

}  // namespace Monetization::Runtime::Utilities
