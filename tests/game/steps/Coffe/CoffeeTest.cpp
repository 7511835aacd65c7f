// The coffee's scripts as a player meets them: the basket leaves after the last cherry whatever the
// order, the spoon takes beans at the bowl before it gives them to the pan, the stove's sound stops
// with the flame even when sound was switched off in between, and the latte art reports on the tap
// and again after the drawing while the cup bounces on.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"
#include "game/steps/Coffe/FillBeans.h"
#include "game/steps/Coffe/GetCoffe.h"
#include "game/steps/Coffe/Mixing.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

const std::string kCoffee = "Coffee/Play/";

TEST(Coffee, TheBasketLeavesOnlyAfterTheLastCherryWhateverTheOrder) {
    for (const auto& order : {std::vector<int>{0, 1, 2, 3, 4}, std::vector<int>{4, 2, 0, 3, 1}}) {
        const std::string name = "order starting with cherry " + std::to_string(order[0] + 1);
        DishScene s(6);
        ASSERT_TRUE(s.ReachStep(0)) << name;
        const Engine::Transform& basket = s.Find(kCoffee + "PickTheCherries/Basket").GetTransform();
        const float homeX = basket.LocalPosition().x;
        for (size_t k = 0; k < order.size(); ++k) {
            const std::string cherry = kCoffee + "PickTheCherries/Cherry" + std::to_string(order[k] + 1);
            s.Tap(cherry);
            EXPECT_TRUE(
                s.Active(kCoffee + "PickTheCherries/Basket/BasketCherry" + std::to_string(order[k] + 1)))
                << name << ", tap " << k + 1 << ": in the basket";
            EXPECT_EQ(s.reports, static_cast<int>(k) + 1) << name << ": one part per cherry";
            s.game.Seconds(k + 1 < order.size() ? 1.6 : 0.9);
            EXPECT_FLOAT_EQ(basket.LocalPosition().x, homeX) << name << ", tap " << k + 1 << ": still here";
        }
        s.game.Seconds(0.7);
        EXPECT_NEAR(basket.LocalPosition().x, 10, 1e-3) << name << ": gone a second after the last cherry";
    }
}

// Press on the spoon, drag it through the given world points (its pivot follows the pointer),
// release.
void DragThrough(DishScene& s, const std::string& path, const std::vector<Engine::Vector3>& points) {
    Engine::Vector2 from = s.ScreenOf(path);
    s.game.Press(from);
    s.game.Frames(1);
    for (const Engine::Vector3& p : points) {
        const Engine::Vector2 to = s.game.ToScreen(p);
        for (int f = 1; f <= 10; ++f) {
            s.game.Move(from + (to - from) * (static_cast<float>(f) / 10));
            s.game.Frames(1);
        }
        from = to;
    }
    s.game.Release();
    s.game.Frames(1);
}

TEST(Coffee, RoastingTheSpoonFillsAtTheBowlAndTheStoveSoundStopsWithTheFlame) {
    DishScene s(6);
    Engine::StoredSettings::SetInt(Game::GameConstants::soundStatus, 0);
    ASSERT_TRUE(s.SkipTo(4));
    const std::string step = kCoffee + "RoastTheBeans/";
    s.Tap(step + "KnobOn");
    s.game.Seconds(1.1);
    EXPECT_TRUE(s.Active(step + "StoveSound")) << "lit with sound on: the stove sounds";
    EXPECT_TRUE(s.Get<Engine::SpriteRenderer>(step + "Flame").IsEnabled());
    EXPECT_EQ(s.Level()->completedTasks, 1);

    const auto& spoon = s.Get<Game::FillBeans>(step + "BeanSpoon");
    const Engine::Vector3 bowl = s.Find(step + "BowlSpot").GetTransform().Position();
    const Engine::Vector3 pan = s.Find(step + "PanSpot").GetTransform().Position();
    DragThrough(s, step + "BeanSpoon", {pan});
    EXPECT_FALSE(spoon.isBeanPicked) << "over the pan first: nothing";
    EXPECT_EQ(s.Level()->completedTasks, 1);
    DragThrough(s, step + "BeanSpoon", {bowl, pan});
    s.game.Seconds(0.6);
    EXPECT_TRUE(spoon.isBeanPicked);
    EXPECT_EQ(s.Level()->completedTasks, 2) << "filled at the bowl, emptied at the pan";
    EXPECT_FLOAT_EQ(s.Find(step + "Pan/GreenBeans").GetTransform().LocalScale().x, 1) << "beans in the pan";
    s.game.Seconds(1.1);

    s.Tap(step + "WoodenSpoon");
    s.game.Seconds(1.1);
    EXPECT_TRUE(s.Get<Engine::SpriteRenderer>(step + "Pan/Stirrer").IsEnabled())
        << "the spoon lies in the pan";
    s.Press(step + "Pan/Stirrer");
    s.game.Seconds(1);
    s.Release();
    s.Press(step + "Pan/Stirrer");
    EXPECT_FALSE(s.Get<Game::Mixing>(step + "Pan/Stirrer").isComplete);
    s.game.Seconds(2);
    EXPECT_FALSE(s.Get<Game::Mixing>(step + "Pan/Stirrer").isComplete)
        << "a new press starts the stirring from its beginning";
    s.game.Seconds(1.1);
    EXPECT_TRUE(s.Get<Game::Mixing>(step + "Pan/Stirrer").isComplete);
    s.Release();
    EXPECT_EQ(s.Level()->completedTasks, 4);
    s.game.Seconds(1.1);

    // Sound switched off while the stove burns.
    Engine::StoredSettings::SetInt(Game::GameConstants::soundStatus, 1);
    s.Tap(step + "KnobLit");
    EXPECT_FALSE(s.Get<Engine::SpriteRenderer>(step + "Flame").IsEnabled());
    EXPECT_FALSE(s.Active(step + "StoveSound")) << "the stove's sound ends with the flame";
    EXPECT_TRUE(s.Until([&] { return s.Level()->TaskCount == 5; }, 3)) << "roasted";
}

TEST(Coffee, TheLatteArtReportsOnTheTapAndAfterTheDrawingAndTheCupBouncesOn) {
    DishScene s(6);
    ASSERT_TRUE(s.SkipTo(7));
    const std::string step = kCoffee + "LatteArt/";
    s.Tap(step + "MilkJug");
    EXPECT_EQ(s.reports, 1) << "the first part on the tap";
    // The drawing takes 2.4 s; its end calls ShowEffect, and the second part comes 2.1 s after that.
    s.game.Seconds(2.4 + 2.0);
    EXPECT_EQ(s.reports, 1);
    const Engine::Transform& cup = s.Find(step + "BigCup").GetTransform();
    const float restY = -1.3f;
    s.game.Seconds(0.15);
    EXPECT_EQ(s.reports, 2) << "the second part";
    bool inTheAir = false;
    for (int i = 0; i < 300; ++i) {
        s.game.Frames(1);
        inTheAir = inTheAir || cup.LocalPosition().y > restY + 0.5f;
    }
    EXPECT_TRUE(inTheAir) << "the cup still bounces after the level is won";
}

}  // namespace
}  // namespace Testing
