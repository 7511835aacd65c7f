/*
 * Mirrors scene objects into bodies of the physics backend. MarkChanged only records an object;
 * Step then rebuilds the marked ones, pushes moved static and kinematic poses in, runs the
 * simulation and copies dynamic poses out. Each entry ties an object to its body and remembers the
 * scale and pose last handed over, so that later changes show up by comparison. Bodies are created
 * and destroyed only in Rebuild, which runs before the backend steps.
 */
#include "engine/physics/PhysicsSystem2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {

// The lengths of the matrix columns give the scale whatever the rotation: scale 2 turned by 90
// degrees has a = 0 and b = 2, which still yields 2.
Vector2 WorldScaleOf(const Transform& t) {
    const Affine2D& m = t.LocalToWorld();
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

PhysicsPose WorldPoseOf(const Transform& t) {
    const Vector3 p = t.Position();
    return {{p.x, p.y}, t.EulerZ() * Mathf::Deg2Rad};
}

}  // namespace

PhysicsSystem2D::PhysicsSystem2D(std::unique_ptr<Physics2D> backend) : backend_(std::move(backend)) {
    entries_.reserve(64);
}

PhysicsSystem2D::~PhysicsSystem2D() = default;

PhysicsSystem2D* PhysicsSystem2D::Current() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? &runtime->Physics() : nullptr;
}

void PhysicsSystem2D::MarkChanged(SceneObject& object) {
    anyDirty_ = true;
    for (Entry& e : entries_)
        if (e.object.Get() == &object) {
            e.dirty = true;
            return;
        }
    // A new entry starts out dirty, so it needs no flag set here to be built in the next step.
    Entry e;
    e.object = Ref<SceneObject>(object);
    entries_.push_back(e);
}

PhysicsBodyId PhysicsSystem2D::BodyOf(const SceneObject& object) const {
    for (const Entry& e : entries_)
        if (e.object.Get() == &object) return e.body;
    return {};
}

// Replaces the body as a whole instead of patching it. Returning early leaves the entry without a
// body, which makes Step erase it.
void PhysicsSystem2D::Rebuild(Entry& e) {
    e.dirty = false;
    Vector2 velocity;
    float spin = 0;
    // The motion has to be read before the old body is destroyed. It is restored only if the new
    // body is dynamic as well.
    const bool hadDynamic = e.body && e.type == BodyType::Dynamic;
    if (hadDynamic) {
        velocity = backend_->Velocity(e.body);
        spin = backend_->AngularVelocity(e.body);
    }
    if (e.body) backend_->DestroyBody(e.body);
    e.body = {};
    SceneObject* object = e.object.Get();
    if (!object || !object->ActiveInHierarchy()) return;

    const Rigidbody2D* rigidbody = nullptr;
    bool anyCollider = false;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& c = object->ComponentAt(i);
        if (!c.IsLive()) continue;
        // The first live Rigidbody2D decides the settings; further ones are ignored. One without a
        // collider still gets a body, while colliders alone make a static one.
        if (auto* rb = dynamic_cast<const Rigidbody2D*>(&c); rb && !rigidbody) rigidbody = rb;
        if (dynamic_cast<const Collider2D*>(&c)) anyCollider = true;
    }
    if (!rigidbody && !anyCollider) return;

    const Transform& t = object->GetTransform();
    PhysicsBodyDef def;
    def.type = rigidbody ? rigidbody->bodyType : BodyType::Static;
    const PhysicsPose pose = WorldPoseOf(t);
    def.position = pose.position;
    def.angle = pose.angle;
    if (rigidbody) {
        def.gravityScale = rigidbody->gravityScale;
        def.linearDamping = rigidbody->linearDrag;
        def.angularDamping = rigidbody->angularDrag;
        def.fixedRotation = rigidbody->freezeRotation;
    }
    e.type = def.type;
    e.scale = WorldScaleOf(t);
    // Recorded as already pushed, so the next pose comparison does not move the new body
    // needlessly.
    e.pushed = pose;
    e.body = backend_->CreateBody(def);
    for (size_t i = 0; i < object->ComponentCount(); ++i)
        if (auto* collider = dynamic_cast<const Collider2D*>(&object->ComponentAt(i));
            collider && collider->IsLive())
            backend_->AddShape(e.body, collider->Shape(e.scale));
    if (hadDynamic && e.type == BodyType::Dynamic) backend_->SetVelocity(e.body, velocity, spin);
}

void PhysicsSystem2D::Step(float seconds) {
    if (anyDirty_) {
        anyDirty_ = false;
        // Entries whose object is gone pass through Rebuild too, which destroys their body and
        // returns.
        for (Entry& e : entries_)
            if (e.dirty || !e.object) Rebuild(e);
        // Objects that no longer take part (gone, inactive, no physics component left) drop out.
        std::erase_if(entries_, [](const Entry& e) { return !e.body; });
    }
    if (entries_.empty()) return;
    for (Entry& e : entries_) {
        SceneObject* object = e.object.Get();
        if (!e.body || !object) continue;
        const Transform& t = object->GetTransform();
        // A shape follows its object's world scale: a changed scale rebuilds the body at the next step.
        const Vector2 scale = WorldScaleOf(t);
        // Compared with the scale the body was built at, not with that of the last step, so a slow
        // drift adds up until it passes the tolerance. The current step still uses the old shape.
        if (std::fabs(scale.x - e.scale.x) > 1e-5f || std::fabs(scale.y - e.scale.y) > 1e-5f) {
            e.dirty = true;
            anyDirty_ = true;
        }
        // The simulation owns the pose of a dynamic body: a position or Z rotation set on its
        // transform is not pushed, and the write-back below replaces it.
        if (e.type == BodyType::Dynamic) continue;
        const PhysicsPose pose = WorldPoseOf(t);
        // Pushing an unmoved pose would wake the bodies resting on it in each step and keep them
        // from sleeping.
        if (pose.position.x != e.pushed.position.x || pose.position.y != e.pushed.position.y ||
            pose.angle != e.pushed.angle) {
            backend_->SetPose(e.body, pose);
            e.pushed = pose;
        }
    }
    backend_->Step(seconds);
    for (Entry& e : entries_) {
        SceneObject* object = e.object.Get();
        if (!e.body || !object || e.type != BodyType::Dynamic) continue;
        const PhysicsPose pose = backend_->Pose(e.body);
        Transform& t = object->GetTransform();
        // The simulation knows no depth, so z is kept from the transform.
        t.SetPosition({pose.position.x, pose.position.y, t.Position().z});
        t.SetEulerZ(pose.angle * Mathf::Rad2Deg);
    }
}

}  // namespace Engine
