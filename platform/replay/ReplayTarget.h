#pragma once
// ReplayTarget: a running game that a replay drives, headless or in the window: the same input path a
// person's play took.

#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {
class Runtime;
}

namespace Platform {

class ReplayTarget {
public:
    virtual ~ReplayTarget() = default;
    virtual Engine::Runtime& GetRuntime() = 0;
    // One frame of this many seconds (drawn, in the window).
    virtual void Step(double realSeconds) = 0;
    // Overlay time passing while no frame runs.
    virtual void Idle(double realSeconds) = 0;
    virtual void SetOnline(bool online) = 0;
    virtual void SetFocused(bool focused) = 0;
    virtual void SetBackground(bool background) = 0;
};

}  // namespace Platform
