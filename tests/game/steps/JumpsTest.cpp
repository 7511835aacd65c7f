// The step toolkit's world-space jump: it lands on the world point under a moved and scaled parent,
// with the hops rising on the way.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/steps/toolkit/Jumps.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

TEST(StepJumps, AJumpLandsOnTheWorldPointWhateverItsParent) {
    TestGame game;
    ASSERT_TRUE(game.Start());
    Engine::SceneObject& parent = game.World().CreateObject("Tray");
    parent.GetTransform().SetLocalPosition({3, -2, 0});
    parent.GetTransform().SetLocalScale(Engine::Vector3{2, 2, 1});
    Engine::SceneObject& item = game.World().CreateObject("Item", &parent);
    item.GetTransform().SetLocalPosition({0, 0, 5});
    const Engine::Vector3 target{-1, 4, 0};
    Game::Steps::JumpTo(item.GetTransform(), target, 2, 1, 0.3f);
    float highest = -100;
    for (int i = 0; i < 30; ++i) {
        game.Frames(1);
        highest = std::max(highest, item.GetTransform().Position().y);
    }
    const Engine::Vector3 landed = item.GetTransform().Position();
    EXPECT_NEAR(landed.x, target.x, 1e-4);
    EXPECT_NEAR(landed.y, target.y, 1e-4);
    EXPECT_EQ(item.GetTransform().LocalPosition().z, 5) << "the object keeps its depth";
    EXPECT_GT(highest, target.y + 1) << "the hop rises above the landing point";
}

}  // namespace
}  // namespace Testing
