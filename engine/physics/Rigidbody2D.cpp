/*
 * Lists the body's settings for reflection and tells the current physics system when the component
 * switches on or off. Both callbacks only mark the owner as changed; velocity is read from the
 * simulation on each call, so no copy here can go stale.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

ENGINE_REGISTER(Rigidbody2D)
void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsSystem2D* physics = PhysicsSystem2D::Current()) physics->MarkChanged(Owner());
}

void Rigidbody2D::OnDisable() {
    if (PhysicsSystem2D* physics = PhysicsSystem2D::Current()) physics->MarkChanged(Owner());
}

Vector2 Rigidbody2D::Velocity() const {
    PhysicsSystem2D* physics = PhysicsSystem2D::Current();
    if (!physics || !IsLive()) return {};
    const PhysicsBodyId body = physics->BodyOf(Owner());
    // An empty body id never reaches the backend; it gives zero velocity instead.
    return body ? physics->Backend().Velocity(body) : Vector2{};
}

}  // namespace Engine
