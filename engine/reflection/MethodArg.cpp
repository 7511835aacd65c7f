/*
 * Turns an argument kind into readable text.
 */
#include "engine/reflection/MethodArg.h"

namespace Engine {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::String:
            return "string";
        case ArgKind::Object:
            return "object";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // about an unnamed new kind.
    return "?";
}

}  // namespace Engine
