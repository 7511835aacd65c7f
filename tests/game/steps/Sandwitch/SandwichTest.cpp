// The sandwich through the pointer: the stove lights without its noise when sound is off, and the noise
// is left alone at the end; the bread moved in the oil reports only when released after its clip's end,
// an early release keeps the clip where it was; the oil of an egg fades by half, never below nothing.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameConstants.h"
#include "game/steps/Sandwitch/BreadMoveMement.h"
#include "game/steps/Sandwitch/StoveOn.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

constexpr int kSandwichLevel = 22;
const std::string kBread = "Sandwich/Play/FryTheBread/";

TEST(Sandwich, TheStoveLightsWithItsNoiseOnlyWhenSoundIsOn) {
    for (const int soundStatus : {0, 1}) {
        DishScene s(kSandwichLevel);
        s.game.Settings().SetInt(Game::GameConstants::soundStatus, soundStatus);
        ASSERT_TRUE(SkipToStep(s, 1)) << soundStatus;
        LevelReports reports(s);
        s.Tap(kBread + "Knob");
        s.game.Frames(2);
        EXPECT_TRUE(s.Get<Engine::SpriteRenderer>(kBread + "Flame").IsEnabled()) << soundStatus;
        EXPECT_TRUE(s.Active(kBread + "Pan")) << soundStatus;
        EXPECT_EQ(s.Find(kBread + "Noise").ActiveSelf(), soundStatus == 0) << soundStatus;
        EXPECT_EQ(reports.count, 1) << soundStatus;
    }
}

TEST(Sandwich, TheBreadInTheOilReportsOnlyWhenReleasedAfterItsClipsEnd) {
    DishScene s(kSandwichLevel);
    ASSERT_TRUE(SkipToStep(s, 1));
    s.Tap(kBread + "Knob");
    // The bread becomes draggable with a hop in place; it is dragged once that is over.
    s.game.Seconds(1.1);
    s.DragOnto(kBread + "Bread", kBread + "PanSpot");
    s.game.Seconds(1.2);
    LevelReports reports(s);
    const std::string side = kBread + "BreadSide1";
    auto& bread = s.Get<Game::BreadMoveMement>(side);
    auto& oil = s.Get<Engine::SpriteRenderer>(kBread + "Pan/Oil");
    // Held for 1 s of its 3 s clip, released: nothing is reported, the bar keeps its fill.
    s.Press(side);
    s.game.Seconds(1);
    s.Release();
    const float kept = s.Get<Engine::UiImage>(kBread + "FillCanvas/FillBar/Fill").fillAmount;
    EXPECT_NEAR(kept, 1.0f / 3, 0.05f);
    EXPECT_NEAR(oil.color.a, 0.5f, 0.02f) << "the first side thins the oil to half";
    s.game.Seconds(1);
    EXPECT_EQ(reports.count, 0);
    EXPECT_FLOAT_EQ(s.Get<Engine::UiImage>(kBread + "FillCanvas/FillBar/Fill").fillAmount, kept)
        << "the clip waits where it was";
    // Held on to the end, released: one part, the hand and the bar go.
    s.Press(side);
    ASSERT_TRUE(s.Until([&] { return bread.isAnimComplete; }, 5));
    s.Release();
    EXPECT_EQ(reports.count, 1);
    EXPECT_FALSE(s.Get<Engine::SpriteRenderer>(side + "/Hand").IsEnabled());
    EXPECT_FALSE(s.Active(kBread + "FillCanvas/FillBar"));
    // The clip's event has taken the oil down by half again, to nothing and not below.
    s.game.Seconds(1.1);
    EXPECT_EQ(oil.color.a, 0);
    bread.DecreaseAlphaSprite(0.2f);
    s.game.Seconds(0.3);
    EXPECT_EQ(oil.color.a, 0);
}

}  // namespace
}  // namespace Testing
