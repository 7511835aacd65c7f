#pragma once
// Physics2D: the engine's interface to a 2D rigid-body simulation. Bodies are numbered handles; each
// carries shapes (circles and boxes in the body's own frame). Angles are in radians, lengths in world
// units. The engine drives it through PhysicsSystem2D (components to bodies, the fixed step); nothing
// else calls it. CreateDefault gives the shipped backend (Box2D).

#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"

namespace Engine {

enum class BodyType : uint8_t { Dynamic, Kinematic, Static };
ENGINE_ENUM(BodyType, Dynamic, Kinematic, Static)

struct PhysicsBodyId {
    int32_t index = -1;
    explicit operator bool() const { return index >= 0; }
};

struct PhysicsBodyDef {
    BodyType type = BodyType::Dynamic;
    Vector2 position;
    float angle = 0;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
};

struct PhysicsShapeDef {
    enum class Kind : uint8_t { Circle, Box };
    Kind kind = Kind::Circle;
    Vector2 offset;
    float radius = 0.5f;  // circles
    Vector2 halfSize;     // boxes
    float density = 1;
    float friction = 0.4f;
    float restitution = 0;
};

struct PhysicsPose {
    Vector2 position;
    float angle = 0;
};

class Physics2D {
public:
    virtual ~Physics2D() = default;

    virtual void SetGravity(Vector2 gravity) = 0;
    virtual Vector2 Gravity() const = 0;
    virtual PhysicsBodyId CreateBody(const PhysicsBodyDef& def) = 0;
    virtual void AddShape(PhysicsBodyId body, const PhysicsShapeDef& shape) = 0;
    virtual void DestroyBody(PhysicsBodyId body) = 0;
    virtual void SetPose(PhysicsBodyId body, PhysicsPose pose) = 0;
    virtual PhysicsPose Pose(PhysicsBodyId body) const = 0;
    virtual Vector2 Velocity(PhysicsBodyId body) const = 0;
    virtual void SetVelocity(PhysicsBodyId body, Vector2 velocity, float angularVelocity) = 0;
    virtual float AngularVelocity(PhysicsBodyId body) const = 0;
    virtual bool IsAwake(PhysicsBodyId body) const = 0;
    // Advances the simulation; never called while another call is running.
    virtual void Step(float seconds) = 0;
    virtual int BodyCount() const = 0;

    static std::unique_ptr<Physics2D> CreateDefault();
};

}  // namespace Engine
