/*
 * Stores the pose relative to the parent and derives the world matrix from it on demand. The
 * setters write a local value and then mark this transform and its descendants dirty; the next
 * world read recomputes, bringing the parent's matrix up to date first. World-space setters
 * convert through the parent's matrix, so local values remain the one source of the pose.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

ENGINE_REGISTER(Transform)

void Transform::MarkDirty() {
    // A dirty transform's descendants are dirty too, so the walk stops at the first dirty one.
    if (dirty_) return;
    dirty_ = true;
    for (auto& child : Owner().children_)
        child->transform_.MarkDirty();
}

Affine2D Transform::ParentWorld() const {
    const SceneObject* p = Owner().parent_;
    return p ? p->transform_.LocalToWorld() : Affine2D{};
}

void Transform::Recompute() const {
    const Affine2D local = Affine2D::TRS(localPosition_, localRotation_, localScale_);
    const SceneObject* p = Owner().parent_;
    // Asking the parent first cleans it as well, so a clean transform has clean ancestors. The
    // early stop in MarkDirty relies on this.
    world_ = p ? p->transform_.LocalToWorld() * local : local;
    dirty_ = false;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = ParentWorld().Inverse().TransformPoint(p);
    MarkDirty();
}

float Transform::LocalEulerZ() const {
    return Mathf::NormalizeAngle(localRotation_);
}
void Transform::SetLocalEulerZ(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}

float Transform::EulerZ() const {
    return LocalToWorld().RotationZ();
}
void Transform::SetEulerZ(float degrees) {
    // With the parent at 90, asking for 30 stores -60. The stored angle is not wrapped;
    // LocalEulerZ wraps it to 300 on reading.
    localRotation_ = degrees - ParentWorld().RotationZ();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

Transform* Transform::Parent() const {
    SceneObject* p = Owner().parent_;
    return p ? &p->transform_ : nullptr;
}

size_t Transform::ChildCount() const {
    return Owner().ChildCount();
}

Transform* Transform::GetChild(size_t index) const {
    SceneObject* c = Owner().Child(index);
    return c ? &c->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Owner().SetParent(parent ? &parent->Owner() : nullptr, worldPositionStays);
}

int Transform::SiblingIndex() const {
    return Owner().SiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    Owner().SetSiblingIndex(index);
}

}  // namespace Engine
