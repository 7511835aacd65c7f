/*
 * Keeps actions with their remaining time in one vector and runs them from Tick. AddAction clears
 * the idle flag; Tick sets it again on the first pass that finds the list empty.
 */
#include "monetization/Utilities/ConcurrentActions.h"

#include <exception>

#include "engine/time/Time.h"
#include "monetization/Utilities/CustomDispatcher.h"

namespace Monetization::Runtime::Utilities {

ConcurrentActions::ActionData::ActionData(Action a, float delaySeconds, bool ignore)
    : action(std::move(a)), delay(Engine::Time::FromSeconds(delaySeconds)), ignoreTimeScale(ignore) {}

bool ConcurrentActions::ActionData::ExecuteTimer() {
    // A one-second delay is 1,000,000 microseconds; at 16,000 per frame it falls due on the 63rd
    // tick, when 8,000 below zero.
    delay -= ignoreTimeScale ? Engine::Time::UnscaledDeltaMicros() : Engine::Time::DeltaMicros();
    return delay <= 0;
}

void ConcurrentActions::ActionData::Invoke() {
    if (action) action();
}

ConcurrentActions::ConcurrentActions() {
    _delayedActions.reserve(8);
}

void ConcurrentActions::AddAction(Action action, float delay, bool ignoreTimeScale) {
    _delayedActions.emplace_back(std::move(action), delay, ignoreTimeScale);
    eventsListEmpty = false;
}

void ConcurrentActions::Tick() {
    if (eventsListEmpty) return;
    if (_delayedActions.empty()) {
        eventsListEmpty = true;
        return;
    }
    // By index over the entries present when the walk began: an action may add more.
    size_t count = _delayedActions.size();
    for (size_t i = 0; i < count;) {
        if (!_delayedActions[i].ExecuteTimer()) {
            ++i;
            continue;
        }
        // Moved out and erased before it runs, because an action that adds another may reallocate
        // the vector, and one that throws must not run again. The index stays put, since the next
        // entry slides into this slot.
        ActionData due = std::move(_delayedActions[i]);
        _delayedActions.erase(_delayedActions.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        try {
            due.Invoke();
        } catch (...) {
            CustomDispatcher::ReportFailure(std::current_exception());
        }
    }
}

void ConcurrentActions::Clear() {
    _delayedActions.clear();
    eventsListEmpty = true;
}

}  // namespace Monetization::Runtime::Utilities
