#pragma once
// ConcurrentActions: the delayed-action list, the second tickable. Each tick takes this frame's time
// (unscaled or scaled, per action) off every waiting action and runs the ones that are due, in the
// order they were added, each once. An action added with delay 0 runs at the next tick. An action's
// exception is caught and reported like the dispatcher's; actions added while the list is walked
// start counting in the next frame. When idle, Tick tests one bool.

#include <cstdint>
#include <vector>

#include "monetization/Utilities/IDelayedActionService.h"
#include "monetization/Utilities/ITickable.h"

namespace Monetization::Runtime::Utilities {

class ConcurrentActions final : public IDelayedActionService, public ITickable {
public:
    struct ActionData {
        ActionData(Action a, float delaySeconds, bool ignore);
        Action action;
        // Microseconds still to wait.
        int64_t delay;
        bool ignoreTimeScale;
        // Takes this frame's time off the delay; true when it is now due.
        bool ExecuteTimer();
        void Invoke();
    };

    ConcurrentActions();
    void AddAction(Action action, float delay, bool ignoreTimeScale) override;
    void Tick() override;
    void Clear();
    size_t Count() const { return _delayedActions.size(); }

private:
    std::vector<ActionData> _delayedActions;
    bool eventsListEmpty = true;
};

}  // namespace Monetization::Runtime::Utilities
