#pragma once
// SceneObject: a named node of a scene with a transform, children in sibling order and components in
// component order. Objects are created by scene loads, Instantiate and World::CreateObject, and
// destroyed (deferred to the end of the frame's script phase) by World::Destroy.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {

class Scene;

class SceneObject final : public Object {
public:
    static const TypeInfo& StaticType();
    const TypeInfo& Type() const override { return StaticType(); }

    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Synchronous: OnEnable / OnDisable of the affected components run inside the call.
    void SetActive(bool active);
    bool IsPendingDestroy() const { return pendingDestroy_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    SceneObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // Null parent: a root of this object's scene. Keeps the world pose unless told otherwise.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by relative path ("Panel/Button"); null when there is none.
    SceneObject* Find(std::string_view path) const;
    // "Root/Child/Name".
    std::string Path() const;
    Scene* GetScene() const { return scene_; }

    // The first component that is a T, in component order (the transform first); null when none.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Adds a component; on an active object its OnCreate and OnEnable run inside the call.
    template <typename T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    size_t ComponentCount() const { return components_.size(); }
    // Components other than the transform, in component order.
    Component& ComponentAt(size_t index) const { return *components_[index]; }

private:
    friend class World;
    friend class Transform;
    friend class Scene;

    static bool Matches(const Component& c, const TypeInfo& t) { return c.Type().IsA(t); }
    template <typename T>
    static T* As(Component* c) {
        if constexpr (requires { T::StaticType(); } && std::is_base_of_v<Component, T>)
            return Matches(*c, T::StaticType()) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    // Flags and the transform first, so the state every frame reads shares its cache lines.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

template <typename T>
T* SceneObject::GetComponent() const {
    auto* self = const_cast<SceneObject*>(this);
    if (T* t = As<T>(&self->transform_)) return t;
    for (const auto& c : components_)
        if (!c->pendingDestroy_)
            if (T* t = As<T>(c.get())) return t;
    return nullptr;
}

template <typename T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    auto* self = const_cast<SceneObject*>(this);
    if (T* t = As<T>(&self->transform_)) out.push_back(t);
    for (const auto& c : components_)
        if (!c->pendingDestroy_)
            if (T* t = As<T>(c.get())) out.push_back(t);
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace Engine
