#pragma once
// MethodInfo: a method that data can call by name: delayed named calls, animation events, designer-bound
// events and buttons.

#include <functional>
#include <string>

#include "engine/reflection/MethodArg.h"

namespace Engine {

class Object;

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Calls the method on the target, which must be an instance of the declaring type.
    std::function<void(Object&, const MethodArg&)> invoke;
    // Task parts a call reports (level data checks add these up).
    int reportsParts = 0;
    // The method must run at most once per play (it sets a scene up); level data checks look for
    // bindings that would call it again.
    bool runsOnce = false;
    // Only data calls the method, and the script does nothing without it (the first step of a
    // controller, the end of a clip): level data checks look for a binding.
    bool mustBeCalled = false;
};

}  // namespace Engine
