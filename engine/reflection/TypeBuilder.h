#pragma once
// TypeBuilder<C>: what a type's static Describe(TypeBuilder<C>&) uses to list its designer-set fields
// (in declaration order; the base type's come first on their own) and its named methods, plus tool
// metadata:
//
//   static void Describe(TypeBuilder<addcoffebowl>& t) {
//       t.Field("EndPoint", &addcoffebowl::EndPoint)
//        .Field("RotationValue", &addcoffebowl::RotationValue)
//        .Method("OnComplete", &addcoffebowl::OnComplete).Reports(1)
//        .Plays(Gesture::Release);
//   }
//
// Field types: bool, int, float, std::string, Vector2, Vector3, Color, enums declared with ENGINE_ENUM,
// Ref<T> (scene objects, components, interfaces), const pointers to assets, EventList, reflected
// records, and std::vector of any of these. Methods take no argument or one int, float, bool, string or
// scene object.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

class SceneObject;

template <typename T>
const ValueType& ValueTypeOf();

namespace detail {

template <typename T>
struct RefTraits : std::false_type {};
template <typename T>
struct RefTraits<Ref<T>> : std::true_type {
    using Target = T;
};
template <typename T>
struct VectorTraits : std::false_type {};
template <typename T>
struct VectorTraits<std::vector<T>> : std::true_type {
    using Element = T;
};
template <typename T>
concept AssetPointer = std::is_pointer_v<T> && std::is_const_v<std::remove_pointer_t<T>> &&
    std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>;
template <typename T>
concept RecordType = requires {
    T::StaticType();
}
&&!std::is_base_of_v<Object, T>;

bool BindRef(void* ref, Object* target, void* (*cast)(Object*), bool toSceneObject,
             void (*assign)(void*, HandleId, void*));
// The unqualified class name of a mangled type name, which is the name the type registers under. Labels
// use it instead of StaticType(), so a type whose fields refer to itself (or to a type referring back)
// can describe them while its own registration is still running.
std::string ShortTypeName(const char* mangled);

template <typename T>
std::string TypeLabel();

template <typename T>
ValueType MakeValueType() {
    ValueType v;
    if constexpr (std::is_same_v<T, bool>) {
        v.kind = ValueKind::Bool;
        v.name = "bool";
    } else if constexpr (std::is_same_v<T, int>) {
        v.kind = ValueKind::Int;
        v.name = "int";
    } else if constexpr (std::is_same_v<T, float>) {
        v.kind = ValueKind::Float;
        v.name = "float";
    } else if constexpr (std::is_same_v<T, std::string>) {
        v.kind = ValueKind::String;
        v.name = "string";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        v.kind = ValueKind::Vector2;
        v.name = "Vector2";
    } else if constexpr (std::is_same_v<T, Vector3>) {
        v.kind = ValueKind::Vector3;
        v.name = "Vector3";
    } else if constexpr (std::is_same_v<T, Color>) {
        v.kind = ValueKind::Color;
        v.name = "Color";
    } else if constexpr (std::is_enum_v<T>) {
        v.kind = ValueKind::Enum;
        v.enumInfo = &DescribeEnum(static_cast<const T*>(nullptr));
        v.name = v.enumInfo->typeName;
        v.getEnum = [](const void* p) { return static_cast<int>(*static_cast<const T*>(p)); };
        v.setEnum = [](void* p, int x) { *static_cast<T*>(p) = static_cast<T>(x); };
    } else if constexpr (RefTraits<T>::value) {
        using Target = typename RefTraits<T>::Target;
        v.kind = ValueKind::Ref;
        v.name = "Ref<" + TypeLabel<Target>() + ">";
        v.refToSceneObject = std::is_same_v<Target, SceneObject>;
        v.bindRef = [](void* ref, Object* target) {
            return BindRef(
                ref, target,
                [](Object* o) -> void* {
                    if constexpr (std::is_polymorphic_v<Target>)
                        return dynamic_cast<Target*>(o);
                    else
                        return nullptr;
                },
                std::is_same_v<Target, SceneObject>,
                [](void* r, HandleId id, void* p) {
                    *static_cast<T*>(r) = T::FromParts(id, static_cast<Target*>(p));
                });
        };
        v.getRef = [](const void* ref) -> Object* {
            return Object::Resolve(static_cast<const T*>(ref)->Id());
        };
    } else if constexpr (AssetPointer<T>) {
        using A = std::remove_cv_t<std::remove_pointer_t<T>>;
        v.kind = ValueKind::Asset;
        v.assetKind = A::kKind;
        v.name = AssetKindName(A::kKind);
        v.setAsset = [](void* p, const Asset* a) { *static_cast<T*>(p) = static_cast<T>(a); };
        v.getAsset = [](const void* p) -> const Asset* { return *static_cast<const T*>(p); };
    } else if constexpr (std::is_same_v<T, EventList>) {
        v.kind = ValueKind::Event;
        v.name = "event";
    } else if constexpr (VectorTraits<T>::value) {
        using E = typename VectorTraits<T>::Element;
        v.kind = ValueKind::Array;
        v.element = &ValueTypeOf<E>();
        v.name = "array of " + v.element->name;
        v.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        v.resize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
        v.at = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
    } else if constexpr (RecordType<T>) {
        v.kind = ValueKind::Record;
        v.record = [] { return &T::StaticType(); };
        v.name = ShortTypeName(typeid(T).name());
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
    return v;
}

template <typename T>
std::string TypeLabel() {
    if constexpr (requires { T::StaticType(); })
        return ShortTypeName(typeid(T).name());
    else
        return "interface";
}

template <typename A>
ArgKind ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<D, Ref<SceneObject>> || std::is_same_v<D, SceneObject*>)
        return ArgKind::Object;
    else
        static_assert(sizeof(D) == 0,
                      "named methods take no argument or one int, float, bool, string or object");
}

template <typename A>
std::remove_cvref_t<A> ArgAs(const MethodArg& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int>) {
        if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
        if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
        return std::holds_alternative<int>(a) ? std::get<int>(a) : 0;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        return std::holds_alternative<float>(a) ? std::get<float>(a) : 0.0f;
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* i = std::get_if<int>(&a)) return *i != 0;
        return std::holds_alternative<bool>(a) ? std::get<bool>(a) : false;
    } else if constexpr (std::is_same_v<D, std::string>) {
        return std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string();
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        return std::holds_alternative<std::string>(a) ? std::string_view(std::get<std::string>(a))
                                                      : std::string_view();
    } else if constexpr (std::is_same_v<D, Ref<SceneObject>>) {
        return std::holds_alternative<Ref<SceneObject>>(a) ? std::get<Ref<SceneObject>>(a)
                                                           : Ref<SceneObject>();
    } else {
        return std::holds_alternative<Ref<SceneObject>>(a) ? std::get<Ref<SceneObject>>(a).Get() : nullptr;
    }
}

}  // namespace detail

template <typename T>
const ValueType& ValueTypeOf() {
    static const ValueType type = detail::MakeValueType<T>();
    return type;
}

template <typename C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename T, typename Owner>
    TypeBuilder& Field(std::string name, T Owner::*member, std::string note = {}) {
        static_assert(std::is_base_of_v<Owner, C>, "the field must belong to the described type");
        FieldInfo f;
        f.name = std::move(name);
        f.type = &ValueTypeOf<T>();
        f.note = std::move(note);
        if constexpr (std::is_base_of_v<Component, C>)
            f.address = [member](void* owner) -> void* {
                return &(static_cast<C*>(static_cast<Component*>(owner))->*member);
            };
        else
            f.address = [member](void* owner) -> void* { return &(static_cast<C*>(owner)->*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <typename Owner, typename R, typename... A>
    TypeBuilder& Method(std::string name, R (Owner::*method)(A...)) {
        return AddMethod<A...>(std::move(name), [method](C& self, const MethodArg& arg) {
            if constexpr (sizeof...(A) == 0)
                (self.*method)();
            else
                (self.*method)(detail::ArgAs<A...>(arg));
        });
    }

    // Task parts one call of the method added last reports.
    TypeBuilder& Reports(int parts) {
        if (!info_.methods.empty()) info_.methods.back().reportsParts = parts;
        return *this;
    }
    // The method added last must run at most once per play.
    TypeBuilder& RunsOnce() {
        if (!info_.methods.empty()) info_.methods.back().runsOnce = true;
        return *this;
    }
    // The method added last is only called by data, and the script does nothing until it is.
    TypeBuilder& MustBeCalled() {
        if (!info_.methods.empty()) info_.methods.back().mustBeCalled = true;
        return *this;
    }
    // What the data must do for an object of this type because no code does (PresetInputFlags).
    TypeBuilder& PresetInput(uint8_t flags) {
        info_.presetInput = flags;
        return *this;
    }
    // The reference field whose object the type hides to end its own input.
    TypeBuilder& EndsInputByHiding(std::string field) {
        info_.endsInputByHiding = std::move(field);
        return *this;
    }
    // A check of an instance's designer data beyond types and references.
    TypeBuilder& CheckData(void (*check)(const C& instance, std::vector<DataProblem>& problems)) {
        static void (*stored)(const C&, std::vector<DataProblem>&) = nullptr;
        stored = check;
        info_.checkData = [](const Component& instance, std::vector<DataProblem>& problems) {
            stored(static_cast<const C&>(instance), problems);
        };
        return *this;
    }
    // How a player plays an object of this type, and the task parts one such object reports.
    TypeBuilder& Plays(Gesture gesture, int reportsParts = -1) {
        info_.gesture = gesture;
        if (reportsParts >= 0) info_.reportsParts = reportsParts;
        return *this;
    }
    // Where the gesture goes: a reference field of this type (a transform, an object or a component).
    TypeBuilder& Target(std::string field) {
        info_.targetField = std::move(field);
        return *this;
    }
    // A bool field that turns true when a held or rubbed object has done its work.
    TypeBuilder& DoneWhen(std::string field) {
        info_.doneField = std::move(field);
        return *this;
    }
    // A bool field that must be true before the object can be played (presses are ignored until then).
    TypeBuilder& PlayableWhen(std::string field) {
        info_.playableField = std::move(field);
        return *this;
    }
    // When this bool field is true the script reports nothing itself.
    TypeBuilder& ReportsNothingWhen(std::string field) {
        info_.reportsNothingField = std::move(field);
        return *this;
    }
    // An array field the type indexes: it needs at least `length` entries.
    TypeBuilder& MinLength(std::string field, int length) {
        info_.arrayRules.push_back({std::move(field), length, false});
        return *this;
    }
    // An array field indexed like the PositionHandler's slots: it needs as many entries.
    TypeBuilder& AsManyAsSlots(std::string field) {
        info_.arrayRules.push_back({std::move(field), 0, true});
        return *this;
    }
    // Distances to the slots are measured between local positions.
    TypeBuilder& MeasuresLocally() {
        info_.measuresLocally = true;
        return *this;
    }
    // Every member of the group in `groupField` must be activated at start, by IstoPlayAtStart, canDrag
    // or the bool field `startField`.
    TypeBuilder& GroupActiveAtStart(std::string groupField, std::string startField) {
        info_.groupActiveField = std::move(groupField);
        info_.groupStartField = std::move(startField);
        return *this;
    }
    // Switches Hides off; the level's data must call ActivateAll.
    TypeBuilder& SwitchesHidesOff() {
        info_.switchesHidesOff = true;
        return *this;
    }
    // Puts its object back at local (0, 0, 0) after an action; the data must keep it there.
    TypeBuilder& ResetsToLocalOrigin() {
        info_.resetsToLocalOrigin = true;
        return *this;
    }
    // Played where it stands with canDrag false (a grater or a hand mixer held down, a knife released
    // in place): its collider, not canDrag, says whether it can be played.
    TypeBuilder& PressedInPlace() {
        info_.pressedInPlace = true;
        return *this;
    }
    // The script reads its PositionHandler's first slot (a spot it jumps to, a picture it shows), so
    // the object needs one whatever its gesture.
    TypeBuilder& UsesSlot() {
        info_.usesSlot = true;
        return *this;
    }
    // Every slot of the object's PositionHandler must carry a component of the type named (the script
    // looks it up on each slot).
    TypeBuilder& SlotsCarry(std::string componentType) {
        info_.slotComponent = std::move(componentType);
        return *this;
    }
    // The script makes its object draggable by itself when it starts.
    TypeBuilder& ActivatesItself() {
        info_.activatesItself = true;
        return *this;
    }
    // The objects in this array field form one group that reports its parts once.
    TypeBuilder& ReportsPerGroup(std::string field) {
        info_.groupField = std::move(field);
        return *this;
    }
    TypeBuilder& ReportsParts(int parts) {
        info_.reportsParts = parts;
        return *this;
    }
    // Lower runs earlier in each frame phase.
    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

private:
    template <typename... A, typename F>
    TypeBuilder& AddMethod(std::string name, F call) {
        static_assert(sizeof...(A) <= 1, "named methods take at most one argument");
        MethodInfo m;
        m.name = std::move(name);
        if constexpr (sizeof...(A) == 1) m.arg = detail::ArgKindOf<A...>();
        m.invoke = [call](Object& target, const MethodArg& arg) { call(static_cast<C&>(target), arg); };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeInfo& info_;
};

template <typename C>
const TypeInfo& TypeRegistry::Build(const char* name) {
    TypeInfo& info = NewType(name);
    info.category = TypeCategory::Component;
    info.base = &C::Super::StaticType();
    info.executionOrder = info.base->executionOrder;
    info.gesture = Gesture::None;
    info.reportsParts = info.base->reportsParts;
    info.groupField = info.base->groupField;
    info.targetField = info.base->targetField;
    info.doneField = info.base->doneField;
    info.presetInput = info.base->presetInput;
    info.endsInputByHiding = info.base->endsInputByHiding;
    info.playableField = info.base->playableField;
    info.reportsNothingField = info.base->reportsNothingField;
    info.arrayRules = info.base->arrayRules;
    info.measuresLocally = info.base->measuresLocally;
    info.groupActiveField = info.base->groupActiveField;
    info.groupStartField = info.base->groupStartField;
    info.switchesHidesOff = info.base->switchesHidesOff;
    info.resetsToLocalOrigin = info.base->resetsToLocalOrigin;
    info.pressedInPlace = info.base->pressedInPlace;
    info.usesSlot = info.base->usesSlot;
    info.activatesItself = info.base->activatesItself;
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
        info.create = []() -> Component* { return new C(); };
        if constexpr (std::is_copy_constructible_v<C>)
            info.clone = [](const Component& src) -> Component* { return new C(static_cast<const C&>(src)); };
    }
    info.callbacks = C::EngineCallbackFlags();
    if constexpr (requires(TypeBuilder<C> & b) { C::Describe(b); }) {
        TypeBuilder<C> builder(info);
        C::Describe(builder);
    }
    return info;
}

template <typename R>
const TypeInfo& TypeRegistry::BuildRecord(const char* name) {
    TypeInfo& info = NewType(name);
    info.category = TypeCategory::Record;
    info.createRecord = []() -> void* { return new R(); };
    info.destroyRecord = [](void* p) { delete static_cast<R*>(p); };
    if constexpr (requires(TypeBuilder<R> & b) { R::Describe(b); }) {
        TypeBuilder<R> builder(info);
        R::Describe(builder);
    }
    return info;
}

}  // namespace Engine

// In the component's source file, inside its namespace.
#define ENGINE_REGISTER(Class)                                                                \
    const ::Engine::TypeInfo& Class::StaticType() {                                           \
        static const ::Engine::TypeInfo& info = ::Engine::TypeRegistry::Build<Class>(#Class); \
        return info;                                                                          \
    }                                                                                         \
    [[maybe_unused]] static const bool engineRegistered_##Class = (Class::StaticType(), true);

// A record (a nested data type or a configuration asset): declare ENGINE_RECORD(Class) in the struct,
// ENGINE_REGISTER_RECORD(Class) in its source file.
#define ENGINE_RECORD(Class) static const ::Engine::TypeInfo& StaticType();

#define ENGINE_REGISTER_RECORD(Class)                                                               \
    const ::Engine::TypeInfo& Class::StaticType() {                                                 \
        static const ::Engine::TypeInfo& info = ::Engine::TypeRegistry::BuildRecord<Class>(#Class); \
        return info;                                                                                \
    }                                                                                               \
    [[maybe_unused]] static const bool engineRegistered_##Class = (Class::StaticType(), true);
