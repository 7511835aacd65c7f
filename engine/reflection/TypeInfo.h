#pragma once
// TypeInfo: the reflected description of a component, record or scene-object type: designer-set fields
// (base class first, then declaration order), named methods, a factory, the lifecycle callbacks the type
// overrides, and metadata for tools.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/Gesture.h"
#include "engine/reflection/MethodInfo.h"

namespace Engine {

class Component;

enum class TypeCategory : uint8_t { Component, Record, SceneObject };

// Lifecycle callbacks a component type overrides; the engine calls only those.
enum CallbackFlags : uint32_t {
    kHasUpdate = 1u << 0,
    kHasFixedStep = 1u << 1,
    kHasLateUpdate = 1u << 2,
    kHasPointer = 1u << 3,
    kHasAppPause = 1u << 4,
    kHasAppFocus = 1u << 5,
};

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    TypeCategory category = TypeCategory::Component;
    std::vector<FieldInfo> fields;    // this type's own fields
    std::vector<MethodInfo> methods;  // this type's own methods

    // Components: a default instance and a copy (field values copied, runtime state fresh).
    Component* (*create)() = nullptr;
    Component* (*clone)(const Component&) = nullptr;
    // Records: a default instance, a copy and destruction, over untyped storage.
    void* (*createRecord)() = nullptr;
    void (*destroyRecord)(void*) = nullptr;

    // Lower runs earlier within each frame phase; ties keep hierarchy order.
    int executionOrder = 0;
    uint32_t callbacks = 0;

    // Tools metadata.
    Gesture gesture = Gesture::None;
    int reportsParts = 0;
    // When set: the objects listed in this field (an array of handles to the same type, each object
    // itself included) together report reportsParts, not each of them.
    std::string groupField;
    // For tools that play an object: a reference field naming where the gesture goes (a release
    // step's target, a surface to rub), and a bool field that turns true when a hold or rub is done.
    std::string targetField;
    std::string doneField;
    // The object's script reads its PositionHandler's first slot, whatever its gesture.
    bool usesSlot = false;
    // The script makes its object draggable by itself when it starts.
    bool activatesItself = false;

    bool IsA(const TypeInfo& other) const;
    bool IsAbstract() const { return category == TypeCategory::Component && create == nullptr; }
    // Fields and methods including the bases'.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    // Every field, base first, in declaration order.
    std::vector<const FieldInfo*> AllFields() const;
    // The nearest declared gesture, from this type up its bases.
    Gesture EffectiveGesture() const;
};

}  // namespace Engine
