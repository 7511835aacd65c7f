// The cake's butter cubes: a second release while the cubes are still on their way to the pan starts
// no second melt.

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/cake/AddOilCube.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

const std::string kCubes = "Cake/Play/MeltTheButter/ButterCubes";

TEST(Cake, TheButterMeltsOnceHoweverOftenTheCubesAreReleasedBeforeTheyLand) {
    DishScene s(4);
    ASSERT_TRUE(s.ReachStep(0));
    const auto& collider = s.Get<Engine::BoxCollider2D>(kCubes);
    s.Tap(kCubes);
    s.game.Seconds(0.2);
    EXPECT_TRUE(collider.IsEnabled()) << "the cubes switch themselves off only once they are in the pan";
    s.Tap(kCubes);
    s.Tap(kCubes);
    s.game.Seconds(0.5);
    EXPECT_FALSE(collider.IsEnabled()) << "off after landing";
    s.game.Seconds(2.5);
    EXPECT_EQ(s.reports, 1) << "one melt, one part";
    EXPECT_FLOAT_EQ(s.Find("Cake/Play/MeltTheButter/Pan/CubesInPan").GetTransform().LocalScale().x, 0)
        << "melted";
    EXPECT_EQ(s.Level()->TaskCount, 1) << "the next step";
}

}  // namespace
}  // namespace Testing
