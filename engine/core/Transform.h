#pragma once
// Transform: position, Z rotation (degrees) and scale of a scene object relative to its parent, with
// the world pose cached and recomputed only after a change up the parent chain. Every scene object has
// exactly one, which is also its place in the hierarchy.

#include "engine/core/Component.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Transform final : public Component {
    ENGINE_COMPONENT(Transform, Component)

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 Position() const { return LocalToWorld().TransformPoint({}); }
    void SetPosition(Vector3 p);

    // Euler Z in degrees, read back in [0, 360).
    float LocalEulerZ() const;
    void SetLocalEulerZ(float degrees);
    float EulerZ() const;
    void SetEulerZ(float degrees);

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform, uniform}); }

    const Affine2D& LocalToWorld() const {
        if (dirty_) Recompute();
        return world_;
    }
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().TransformPoint(world); }

    Transform* Parent() const;
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;
    // Keeps the world pose unless told otherwise.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class SceneObject;
    friend class World;
    void MarkDirty();
    void Recompute() const;
    Affine2D ParentWorld() const;

    // The cached world pose first: hit tests and renderers read it with the owner's active flags.
    mutable Affine2D world_;
    mutable bool dirty_ = true;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace Engine
