#pragma once
// PhysicsSystem2D: keeps the 2D physics backend in step with the scene. The runtime owns one and steps
// it after the components' fixed steps, on the fixed time step in scaled game time, so a scene plays
// out the same at any frame rate or front-end speed.
//
// Each object with a live Rigidbody2D or physics collider has one body. A component that is enabled,
// disabled or removed marks its object; marked objects get their bodies rebuilt at the start of the
// next step (a dynamic body keeps its velocity), never while the backend steps. Before each step static
// and kinematic bodies take their transforms' poses; after it, dynamic bodies write theirs back.
// Nothing is allocated in a step unless an object was marked.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

class SceneObject;

class PhysicsSystem2D {
public:
    explicit PhysicsSystem2D(std::unique_ptr<Physics2D> backend = Physics2D::CreateDefault());
    ~PhysicsSystem2D();
    PhysicsSystem2D(const PhysicsSystem2D&) = delete;
    PhysicsSystem2D& operator=(const PhysicsSystem2D&) = delete;

    // The running game's system, or null outside one.
    static PhysicsSystem2D* Current();

    // A physics component of `object` changed; its body is rebuilt at the next step.
    void MarkChanged(SceneObject& object);
    void Step(float seconds);

    Physics2D& Backend() { return *backend_; }
    // The body of an object, empty when it has none (yet).
    PhysicsBodyId BodyOf(const SceneObject& object) const;
    int BodyCount() const { return backend_->BodyCount(); }

private:
    struct Entry {
        Ref<SceneObject> object;
        PhysicsBodyId body;
        BodyType type = BodyType::Static;
        Vector2 scale;
        PhysicsPose pushed;
        bool dirty = true;
    };
    void Rebuild(Entry& entry);

    std::unique_ptr<Physics2D> backend_;
    std::vector<Entry> entries_;
    bool anyDirty_ = false;
};

}  // namespace Engine
