#pragma once
// FieldInfo: one designer-set field of a component or record type: its data name, its value type and
// how to find it in an instance.

#include <functional>
#include <string>

#include "engine/reflection/ValueType.h"

namespace Engine {

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    // Given the owner (a Component* for component types, the record itself for records), the address
    // of the field.
    std::function<void*(void*)> address;
    // Free text for tools ("seconds", "world units"); optional.
    std::string note;
};

}  // namespace Engine
