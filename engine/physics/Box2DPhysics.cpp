/*
 * Implements the engine's physics interface on a Box2D world by mapping integer handles to body
 * pointers. The world owns the bodies; the table only points at them and holds null in a freed
 * slot. Calls with a handle that finds no body do nothing or return zero values. Slots are reused,
 * so a caller has to drop its handle once it destroys the body, or the handle may later name
 * another one.
 */
#include "engine/physics/Box2DPhysics.h"

#include <cmath>

#include <box2d/box2d.h>

namespace Engine {

namespace {
// Bodies resting on one that moves or goes away wake up (a resting body sleeps and would hang in the
// air).
void WakeTouching(b2Body& body) {
    // Box2D lists a contact as soon as two bounding boxes overlap, so a near neighbour that does
    // not quite touch may be woken too.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}
}  // namespace

std::unique_ptr<Physics2D> Physics2D::CreateDefault() {
    return std::make_unique<Box2DPhysics>();
}

Box2DPhysics::Box2DPhysics() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}

// Defined here because the header only forward-declares b2World, and unique_ptr needs the full
// type to delete it. Deleting the world frees its remaining bodies.
Box2DPhysics::~Box2DPhysics() = default;

void Box2DPhysics::SetGravity(Vector2 gravity) {
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
}

Vector2 Box2DPhysics::Gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

b2Body* Box2DPhysics::BodyOf(PhysicsBodyId id) const {
    // The sign is tested before the cast, which would turn the default index -1 into a huge
    // number.
    if (id.index < 0 || static_cast<size_t>(id.index) >= bodies_.size()) return nullptr;
    return bodies_[static_cast<size_t>(id.index)];
}

PhysicsBodyId Box2DPhysics::CreateBody(const PhysicsBodyDef& def) {
    b2BodyDef d;
    d.type = def.type == BodyType::Dynamic     ? b2_dynamicBody
             : def.type == BodyType::Kinematic ? b2_kinematicBody
                                               : b2_staticBody;
    d.position.Set(def.position.x, def.position.y);
    d.angle = def.angle;
    d.gravityScale = def.gravityScale;
    d.linearDamping = def.linearDamping;
    d.angularDamping = def.angularDamping;
    d.fixedRotation = def.fixedRotation;
    b2Body* body = world_->CreateBody(&d);
    PhysicsBodyId id;
    // The slot freed last is taken first: after destroying 2 and then 5, the next body gets 5 and
    // the one after it 2.
    if (!free_.empty()) {
        id.index = free_.back();
        free_.pop_back();
        bodies_[static_cast<size_t>(id.index)] = body;
    } else {
        id.index = static_cast<int32_t>(bodies_.size());
        bodies_.push_back(body);
    }
    ++count_;
    return id;
}

void Box2DPhysics::AddShape(PhysicsBodyId id, const PhysicsShapeDef& s) {
    b2Body* body = BodyOf(id);
    if (!body) return;
    b2FixtureDef f;
    f.density = s.density;
    f.friction = s.friction;
    f.restitution = s.restitution;
    b2CircleShape circle;
    b2PolygonShape box;
    if (s.kind == PhysicsShapeDef::Kind::Circle) {
        // A shape too small to collide is left out (the library refuses degenerate shapes).
        if (!(s.radius > b2_linearSlop)) return;
        circle.m_p.Set(s.offset.x, s.offset.y);
        circle.m_radius = s.radius;
        f.shape = &circle;
    } else {
        // Both half sizes have to pass. The negated comparison also leaves out a NaN, which would
        // slip through a plain "less than or equal" test.
        if (!(s.halfSize.x > b2_linearSlop && s.halfSize.y > b2_linearSlop)) return;
        box.SetAsBox(s.halfSize.x, s.halfSize.y, b2Vec2(s.offset.x, s.offset.y), 0);
        f.shape = &box;
    }
    // Box2D clones the shape here, so the local circle and box may go out of scope afterwards.
    body->CreateFixture(&f);
}

void Box2DPhysics::DestroyBody(PhysicsBodyId id) {
    b2Body* body = BodyOf(id);
    if (!body) return;
    // Has to come before the body is destroyed, because its contact list goes with it.
    WakeTouching(*body);
    world_->DestroyBody(body);
    // With the slot null, a second destroy of the same handle stops at BodyOf instead of putting
    // the index on the free list twice.
    bodies_[static_cast<size_t>(id.index)] = nullptr;
    free_.push_back(id.index);
    --count_;
}

void Box2DPhysics::SetPose(PhysicsBodyId id, PhysicsPose pose) {
    if (b2Body* body = BodyOf(id)) {
        body->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
        // The list still holds the contacts from before the move, so bodies that just lost their
        // support wake up.
        WakeTouching(*body);
    }
}

PhysicsPose Box2DPhysics::Pose(PhysicsBodyId id) const {
    const b2Body* body = BodyOf(id);
    if (!body) return {};
    const b2Vec2 p = body->GetPosition();
    return {{p.x, p.y}, body->GetAngle()};
}

Vector2 Box2DPhysics::Velocity(PhysicsBodyId id) const {
    const b2Body* body = BodyOf(id);
    if (!body) return {};
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Box2DPhysics::SetVelocity(PhysicsBodyId id, Vector2 velocity, float angularVelocity) {
    if (b2Body* body = BodyOf(id)) {
        body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        body->SetAngularVelocity(angularVelocity);
    }
}

float Box2DPhysics::AngularVelocity(PhysicsBodyId id) const {
    const b2Body* body = BodyOf(id);
    return body ? body->GetAngularVelocity() : 0;
}

bool Box2DPhysics::IsAwake(PhysicsBodyId id) const {
    const b2Body* body = BodyOf(id);
    return body && body->IsAwake();
}

void Box2DPhysics::Step(float seconds) {
    // The world is locked while it steps; bodies can be created or destroyed only before or after
    // this call.
    world_->Step(seconds, 8, 3);
}

}  // namespace Engine
