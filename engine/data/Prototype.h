#pragma once
// Prototype: a parsed, validated scene or template, cached by resource path. Its objects are kept flat in
// depth-first order with their component instances already holding every field value read from data;
// instantiating copies them and binds the references inside the prototype to the copies.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct FieldInfo;

// One step of the way from a component to a reference inside it.
struct FieldPathStep {
    const FieldInfo* field = nullptr;  // a field of the current owner (component or record)
    int32_t index = -1;                // then an element of it, when it is an array
};

// A reference inside the prototype, bound on every instantiation.
struct ReferenceFixup {
    std::vector<FieldPathStep> path;
    int32_t eventCall = -1;        // >= 0: the target of this persistent call of the event list at path
    bool eventArg = false;         // with eventCall: the call's object argument instead of its target
    int32_t targetObject = -1;     // index into Prototype::objects
    int32_t targetComponent = -1;  // -1: the object itself; -2: its transform; >= 0: a component index
};

struct PrototypeComponent {
    std::unique_ptr<Component> instance;
    std::vector<ReferenceFixup> fixups;
};

struct PrototypeObject {
    std::string name;
    std::string tag;
    bool active = true;
    Vector3 position;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
    int32_t parent = -1;
    std::vector<PrototypeComponent> components;
};

class Prototype final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Template;
    explicit Prototype(std::string path) : Asset(kKind, std::move(path)) {}

    std::vector<PrototypeObject> objects;  // depth first, parents before children
    std::vector<int32_t> roots;            // indices of the root objects, in order
};

}  // namespace Engine
