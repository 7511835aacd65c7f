#pragma once
// Box2DPhysics: Physics2D on Box2D (Debian's libbox2d). Handles index a table of bodies whose freed
// slots are reused; the world steps with 8 velocity and 3 position iterations. Box2D pools its own
// memory, so a step of a running scene allocates nothing.

#include <memory>
#include <vector>

#include "engine/physics/Physics2D.h"

class b2Body;
class b2World;

namespace Engine {

class Box2DPhysics : public Physics2D {
public:
    Box2DPhysics();
    ~Box2DPhysics() override;

    void SetGravity(Vector2 gravity) override;
    Vector2 Gravity() const override;
    PhysicsBodyId CreateBody(const PhysicsBodyDef& def) override;
    void AddShape(PhysicsBodyId body, const PhysicsShapeDef& shape) override;
    void DestroyBody(PhysicsBodyId body) override;
    void SetPose(PhysicsBodyId body, PhysicsPose pose) override;
    PhysicsPose Pose(PhysicsBodyId body) const override;
    Vector2 Velocity(PhysicsBodyId body) const override;
    void SetVelocity(PhysicsBodyId body, Vector2 velocity, float angularVelocity) override;
    float AngularVelocity(PhysicsBodyId body) const override;
    bool IsAwake(PhysicsBodyId body) const override;
    void Step(float seconds) override;
    int BodyCount() const override { return count_; }

private:
    b2Body* BodyOf(PhysicsBodyId id) const;

    std::unique_ptr<b2World> world_;
    std::vector<b2Body*> bodies_;
    std::vector<int32_t> free_;
    int count_ = 0;
};

}  // namespace Engine
