// The salad's scripts in the shipped level: the knife's exit, the blender run that ends for good, and
// the olives falling onto the salad under physics, leaving it when their bodies are removed and
// leaving another object's loop sound alone. Steps before the one under test are ended by reporting
// their parts.

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/SoundManager.h"
#include "game/services/IGameServices.h"
#include "game/steps/Salid/CuttingWithMask.h"
#include "game/steps/Salid/Playblender.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

constexpr int kSaladLevel = 21;
const std::string kSaladPlay = "Salad/Play/";

Game::SoundManager& SaladSound() {
    return dynamic_cast<Game::SoundManager&>(Game::ServiceLocator::Services().Audio());
}

TEST(Salad, TheKnifeLeavesHalfAUnitToTheRightOfWhereItIsInTheWorld) {
    DishScene s(kSaladLevel);
    ASSERT_TRUE(SkipToStep(s, 1));
    const std::string step = kSaladPlay + "CutTheCucumber/";
    Engine::Transform& knife = s.Find(step + "KnifeHolder/Knife").GetTransform();
    ASSERT_NE(knife.Parent()->Position().x, 0) << "the knife's holder is moved, so local and world differ";
    s.game.Seconds(0.3);
    for (int i = 0; i < 3; ++i) {
        s.Tap(step + "Cutter");
        s.game.Seconds(0.3);
    }
    // After the last chop the knife stands at its last position, then leaves from there.
    const float last =
        knife.Parent()->Position().x + s.Get<Game::CuttingWithMask>(step + "Cutter").KnifePositions.back().x;
    s.Tap(step + "Cutter");
    s.game.Seconds(0.6);
    EXPECT_NEAR(knife.Position().x, last + 0.5f, 1e-3f);
    EXPECT_EQ(knife.LocalScale().x, 0) << "then it shrinks away";
    EXPECT_TRUE(s.Until([&] { return s.Level()->TaskCount == 2; }, 2)) << "OnComplete reported the step";
}

TEST(Salad, ABlenderThatHasRunTakesNoFurtherPress) {
    DishScene s(kSaladLevel);
    ASSERT_TRUE(SkipToStep(s, 2));
    const std::string step = kSaladPlay + "BlendTheDressing/";
    LevelReports reports(s);
    s.game.Seconds(0.3);
    s.Tap(step + "Cap");
    s.game.Seconds(1);
    s.Tap(step + "Jar");
    s.game.Seconds(1.2);
    EXPECT_GT(s.Fill(step + "FillCanvas/FillBar/Fill"), 0.2f) << "the bar follows the clip";
    // A press the moment the run has ended, while the step is still on screen.
    ASSERT_TRUE(s.Until([&] { return s.Get<Game::Playblender>(step + "Jar").isAnimationComplet; }, 3));
    EXPECT_EQ(reports.count, 2);
    EXPECT_FALSE(SaladSound()._loopSource->IsPlaying());
    s.game.Device().vibrations.clear();
    s.Tap(step + "Jar");
    s.game.Frames(2);
    EXPECT_FALSE(SaladSound()._loopSource->IsPlaying()) << "no blender sound after its run";
    EXPECT_TRUE(s.game.Device().vibrations.empty()) << "no buzz after its run";
    s.game.Seconds(1);
    EXPECT_TRUE(s.game.Device().vibrations.empty()) << "no buzz after its run";
    EXPECT_EQ(reports.count, 2);
}

TEST(Salad, TheOlivesFallOntoTheSaladStayThereWithoutBodiesAndLeaveOtherLoopsAlone) {
    DishScene s(kSaladLevel);
    ASSERT_TRUE(SkipToStep(s, 4));
    const std::string step = kSaladPlay + "AddTheOlives/";
    s.game.Seconds(0.3);
    // Another object's loop is playing when the plate tips.
    const auto* hum = Engine::Resources::Load<Engine::AudioClip>("Sounds/Bubbling");
    ASSERT_NE(hum, nullptr);
    SaladSound().PlayLoopingSound(hum, 1);
    s.Tap(step + "OlivePlate");
    s.game.Seconds(2.6);
    EXPECT_TRUE(SaladSound()._loopSource->IsPlaying()) << "the plate started no loop and stops none";
    ASSERT_TRUE(s.Until([&] { return s.Level()->TaskCount == 5; }, 3));
    const float saladTop = s.Find(step + "Landing/Top").GetTransform().Position().y;
    for (int i = 0; i < 6; ++i) {
        Engine::SceneObject& olive = s.Find(step + "Olives/Olive" + std::to_string(i));
        EXPECT_EQ(olive.GetComponent<Engine::Rigidbody2D>(), nullptr)
            << "olive " << i << " has left the physics";
        const float y = olive.GetTransform().Position().y;
        EXPECT_GT(y, saladTop - 0.1f) << "olive " << i << " lies on the salad";
        EXPECT_LT(y, saladTop + 1.2f) << "olive " << i << " has fallen";
    }
}

}  // namespace
}  // namespace Testing
