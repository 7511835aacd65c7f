#pragma once
// Component: behaviour and data attached to a scene object.
//
// Lifecycle, in this order (each is a protected virtual a type overrides):
//   OnCreate     once, the first time the object is active in the hierarchy (also when the
//                component's own enabled flag is off); inside the scene load, Instantiate or SetActive
//   OnEnable     each time the component becomes active and enabled; right after OnCreate the first time
//   OnStart      once, before its first OnUpdate, in the next start pass after it became active and
//                enabled (never inside the call that enabled it). Every OnCreate/OnEnable of a scene
//                load or template instantiation runs before any OnStart of it.
//   OnFixedStep  at each fixed step while active and enabled and started
//   OnUpdate     each frame while active and enabled and started
//   OnLateUpdate each frame after the tweens
//   OnDisable    each time it stops being active and enabled, including before destruction
//   OnDestroy    at destruction, for components that were created
//   OnPress, OnDrag, OnRelease     pointer input on this object (see PointerRouter)
//   OnAppPause, OnAppFocus         the application goes to or returns from the background
//
// A component's sequences stop when its object is deactivated or it is destroyed; its delayed calls
// are dropped when it is destroyed.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/time/Sequence.h"

namespace Engine {

class SceneObject;
class Transform;
class TypeInfo;
class World;
template <typename C>
class TypeBuilder;

class Component : public Object {
public:
    using Super = void;
    static const TypeInfo& StaticType();
    const TypeInfo& Type() const override;

    Component() = default;
    // A copy carries the field values and the enabled flag; it belongs to no object yet.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    bool HasOwner() const { return owner_ != nullptr; }
    Transform& GetTransform() const { return *transform_; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsStarted() const { return started_; }
    // True from its OnEnable to its OnDisable: active in the hierarchy and enabled, as last notified.
    bool IsLive() const { return enableNotified_; }
    // "Object/Child (Type)", for logs.
    std::string DebugName() const;

    template <typename T>
    T* GetComponent() const;

    // Timed sequences owned by this component. Starting one on an inactive object does nothing.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

    // Named delayed calls of this component's registered methods, in scaled seconds.
    void Invoke(std::string_view method, float delaySeconds);
    void CancelInvoke(std::string_view method);
    void CancelInvokes();
    bool IsInvoking(std::string_view method) const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPress() {}
    virtual void OnDrag() {}
    virtual void OnRelease() {}
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppFocus(bool focused) { (void)focused; }

private:
    friend class World;
    friend class SceneObject;
    friend class Scheduler;
    friend class TweenManager;
    friend class PointerRouter;
    friend class Tween;

    void SetOwner(SceneObject* owner);

    SceneObject* owner_ = nullptr;
    Transform* transform_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    uint16_t sequenceCount_ = 0;
    uint16_t invokeCount_ = 0;
    uint16_t linkedTweenCount_ = 0;
    int hierarchyIndex_ = 0;
};

}  // namespace Engine

// Declares a component type's reflection hooks. Put it first in the class body; what follows is public.
// Lifecycle overrides must be public or protected so the engine can see which ones a type has.
#define ENGINE_COMPONENT(Class, BaseClass)                                                 \
public:                                                                                    \
    using Super = BaseClass;                                                               \
    static const ::Engine::TypeInfo& StaticType();                                         \
    const ::Engine::TypeInfo& Type() const override {                                      \
        return StaticType();                                                               \
    }                                                                                      \
    static uint32_t EngineCallbackFlags() {                                                \
        using Root = ::Engine::Component;                                                  \
        uint32_t f = 0;                                                                    \
        if constexpr (!std::is_same_v<decltype(&Class::OnUpdate), void (Root::*)()>)       \
            f |= ::Engine::kHasUpdate;                                                     \
        if constexpr (!std::is_same_v<decltype(&Class::OnFixedStep), void (Root::*)()>)    \
            f |= ::Engine::kHasFixedStep;                                                  \
        if constexpr (!std::is_same_v<decltype(&Class::OnLateUpdate), void (Root::*)()>)   \
            f |= ::Engine::kHasLateUpdate;                                                 \
        if constexpr (!std::is_same_v<decltype(&Class::OnPress), void (Root::*)()> ||      \
                      !std::is_same_v<decltype(&Class::OnDrag), void (Root::*)()> ||       \
                      !std::is_same_v<decltype(&Class::OnRelease), void (Root::*)()>)      \
            f |= ::Engine::kHasPointer;                                                    \
        if constexpr (!std::is_same_v<decltype(&Class::OnAppPause), void (Root::*)(bool)>) \
            f |= ::Engine::kHasAppPause;                                                   \
        if constexpr (!std::is_same_v<decltype(&Class::OnAppFocus), void (Root::*)(bool)>) \
            f |= ::Engine::kHasAppFocus;                                                   \
        return f;                                                                          \
    }                                                                                      \
                                                                                           \
public:
