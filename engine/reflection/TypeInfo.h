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

// What no code does for an object of a type, so its data must: make it draggable (canDrag set, or
// activated at start), or leave its collider on. Tools check level data against it.
enum PresetInputFlags : uint8_t {
    kPresetCanDrag = 1u << 0,
    kPresetCollider = 1u << 1,
};

// A problem a type finds in its own designer data: the field (a path such as "shapes[1].Shape") and
// what is wrong.
struct DataProblem {
    std::string field;
    std::string message;
};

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
    // PresetInputFlags the data must provide.
    uint8_t presetInput = 0;
    // A reference field naming the object the type hides to end its own input (a script that never
    // switches itself off): it must be the script's own object or one above it.
    std::string endsInputByHiding;
    // Checks an instance's designer data beyond types and references (arrays that must match, indexes
    // the code will use); each finding goes to the list.
    void (*checkData)(const Component& instance, std::vector<DataProblem>& problems) = nullptr;
    // A bool field that must be true before a tool plays the object (empty: always playable).
    std::string playableField;
    // A bool field that, when true, makes the script report none of its parts itself (an animation or
    // event list the template wires reports instead).
    std::string reportsNothingField;
    // Arrays the type indexes: at least minLength entries, or as many as its PositionHandler's slots.
    struct ArrayRule {
        std::string field;
        int minLength = 0;
        bool asManyAsSlots = false;
    };
    std::vector<ArrayRule> arrayRules;
    // Its PositionHandler's distances are measured between local positions: the reference point and
    // the slots must share a parent.
    bool measuresLocally = false;
    // The group in this array field counts a member that was never activated as done: every member
    // must be activated at start (IstoPlayAtStart, canDrag, or the bool field groupStartField).
    std::string groupActiveField;
    std::string groupStartField;
    // It switches the colliders in Hides off and leaves switching them on again (ActivateAll) to the
    // level's data.
    bool switchesHidesOff = false;
    // The type puts its object back at local (0, 0, 0) after an action: the data must keep it there.
    bool resetsToLocalOrigin = false;
    // The object may be played where it stands with canDrag false (held in place, or released in place
    // after a level switched only its collider on): canDrag tells neither whether it can be played nor
    // whether it has acted; its collider does.
    bool pressedInPlace = false;
    // The object's script reads its PositionHandler's first slot, whatever its gesture.
    bool usesSlot = false;
    // The script makes its object draggable by itself when it starts.
    bool activatesItself = false;
    // Every slot of its PositionHandler must carry a component of this type (empty: no rule).
    std::string slotComponent;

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
