// The 2D physics under the scene: bodies fall onto static shapes and come to rest on them under
// scaled and moved parents, the same way at any frame rate, only while their objects are active, and
// leave the simulation when their components are removed.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsBoxCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// A shelf whose top is at y 0, and under a parent (moved and scaled by `scale`) a row of balls of
// local radius 0.25 dropped from y 3.
struct FallScene {
    explicit FallScene(double frameSeconds = 0.01, float scale = 1, int balls = 3)
        : game(Options(frameSeconds)) {
        SceneObject& shelf = game.World().CreateObject("Shelf");
        shelf.GetTransform().SetPosition({0, -0.5f, 0});
        shelf.AddComponent<PhysicsBoxCollider2D>().size = {20, 1};
        parent = &game.World().CreateObject("Bowl");
        parent->SetActive(false);
        parent->GetTransform().SetPosition({1, 0.5f, 0});
        parent->GetTransform().SetLocalScale(scale);
        for (int i = 0; i < balls; ++i) {
            SceneObject& ball = game.World().CreateObject("Ball");
            ball.GetTransform().SetParent(&parent->GetTransform(), false);
            ball.GetTransform().SetPosition({static_cast<float>(i) * 1.5f - 1.5f, 3, 2});
            ball.AddComponent<Rigidbody2D>();
            ball.AddComponent<CircleCollider2D>().radius = 0.25f;
            this->balls.push_back(&ball);
        }
    }
    static Testing::TestGameOptions Options(double frameSeconds) {
        Testing::TestGameOptions o;
        o.frameSeconds = frameSeconds;
        return o;
    }
    Testing::TestGame game;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> balls;
};

TEST(PhysicsSystem2D, BodiesFallOnlyOnceActiveAndComeToRestOnTheShelfUnderAScaledParent) {
    for (const float scale : {1.0f, 2.0f}) {
        FallScene s(0.01, scale);
        s.game.Seconds(1);
        for (SceneObject* ball : s.balls)
            EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, 3) << "an inactive object does not fall";
        EXPECT_EQ(Runtime::Current().Physics().BodyCount(), 1) << "only the shelf";

        s.parent->SetActive(true);
        s.game.Seconds(3);
        for (SceneObject* ball : s.balls) {
            const Vector3 p = ball->GetTransform().Position();
            // The radius follows the world scale; the ball rests on the shelf's top.
            EXPECT_NEAR(p.y, 0.25f * scale, 0.02f) << "scale " << scale;
            EXPECT_FLOAT_EQ(p.z, 2) << "the depth is kept";
            EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Velocity().y, 0, 0.05f) << "scale " << scale;
        }
    }
}

TEST(PhysicsSystem2D, TheSameSimulatedTimeGivesTheSamePosesAtAnyFrameRate) {
    std::vector<std::vector<Vector3>> runs;
    for (const double frame : {0.01, 0.01, 1.0 / 60, 0.05}) {
        FallScene s(frame, 1, 4);
        // The balls are tipped so that they collide and roll.
        s.balls[1]->GetTransform().SetPosition({-0.3f, 4, 0});
        s.parent->SetActive(true);
        s.game.Seconds(2.4);
        std::vector<Vector3> poses;
        for (SceneObject* ball : s.balls)
            poses.push_back({ball->GetTransform().Position().x, ball->GetTransform().Position().y,
                             ball->GetTransform().EulerZ()});
        runs.push_back(poses);
    }
    for (size_t run = 1; run < runs.size(); ++run)
        for (size_t i = 0; i < runs[0].size(); ++i) {
            EXPECT_EQ(runs[run][i].x, runs[0][i].x) << "run " << run << ", ball " << i;
            EXPECT_EQ(runs[run][i].y, runs[0][i].y) << "run " << run << ", ball " << i;
            EXPECT_EQ(runs[run][i].z, runs[0][i].z) << "run " << run << ", ball " << i;
        }
}

TEST(PhysicsSystem2D, RemovingTheBodyAndItsColliderTakesTheObjectOutOfTheSimulation) {
    FallScene s(0.01, 1, 2);
    s.parent->SetActive(true);
    s.game.Seconds(0.3);
    ASSERT_EQ(Runtime::Current().Physics().BodyCount(), 3);
    SceneObject& ball = *s.balls[0];
    const float y = ball.GetTransform().Position().y;
    ASSERT_LT(y, 3) << "it has started to fall";
    s.game.World().Destroy(*ball.GetComponent<Rigidbody2D>());
    s.game.World().Destroy(*ball.GetComponent<CircleCollider2D>());
    s.game.Seconds(1);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, y) << "no body moves it any more";
    EXPECT_EQ(Runtime::Current().Physics().BodyCount(), 2);
    EXPECT_NEAR(s.balls[1]->GetTransform().Position().y, 0.25f, 0.02f) << "the other ball fell on";

    // The parent can now move the ball like any child; the one still simulated keeps its place.
    const float otherX = s.balls[1]->GetTransform().Position().x;
    const float localX = ball.GetTransform().LocalPosition().x;
    s.parent->GetTransform().SetPosition({5, 0.5f, 0});
    s.game.Seconds(0.5);
    EXPECT_NEAR(ball.GetTransform().Position().x, 5 + localX, 1e-4f);
    EXPECT_NEAR(s.balls[1]->GetTransform().Position().x, otherX, 1e-3f);
}

TEST(PhysicsSystem2D, AStaticShapeFollowsItsMovedTransformAndACollidersOwnBodyIsRemovedWithIt) {
    FallScene s(0.01, 1, 1);
    SceneObject& shelf = *s.game.World().Find("Shelf");
    s.parent->SetActive(true);
    s.game.Seconds(2);
    EXPECT_NEAR(s.balls[0]->GetTransform().Position().y, 0.25f, 0.02f);
    shelf.GetTransform().SetPosition({0, -2.5f, 0});
    s.game.Seconds(2);
    EXPECT_NEAR(s.balls[0]->GetTransform().Position().y, -1.75f, 0.02f) << "it follows the lowered shelf";
    shelf.SetActive(false);
    s.game.Seconds(1);
    EXPECT_LT(s.balls[0]->GetTransform().Position().y, -4) << "nothing holds it";
    EXPECT_EQ(Runtime::Current().Physics().BodyCount(), 1);
}

}  // namespace
}  // namespace Engine
