#pragma once
// MethodArg: the optional constant argument of a named method call (delayed calls, animation events,
// designer-bound events and buttons).

#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

enum class ArgKind : uint8_t { None, Int, Float, Bool, String, Object };

using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Ref<SceneObject>>;

const char* ArgKindName(ArgKind kind);

}  // namespace Engine
