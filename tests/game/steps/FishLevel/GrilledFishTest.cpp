// The grilled fish's rod, played through the pointer: it only turns, within its limits, by the horizontal
// movement; the hook over the fish catches it once and the part follows 2 s later; the phone buzzes
// while the rod is held and stops when it is let go. And the chilli brush: a release before the paste
// is spread reports nothing and shows the hint again.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/FishLevel/Fishing.h"
#include "game/steps/FishLevel/GreenChilly.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

const std::string kRod = "GrilledFish/Play/CatchTheFish/Rod";
const std::string kFishInWater = "GrilledFish/Play/CatchTheFish/FishInWater";
// The level that plays the grilled fish.
constexpr int kGrilledFishLevel = 7;

// Pulses the device got since `from` (a cancel is -1).
long FishPulsesSince(DishScene& s, size_t from) {
    const auto& calls = s.game.Device().vibrations;
    return std::count_if(calls.begin() + static_cast<long>(from), calls.end(), [](int ms) { return ms > 0; });
}

// Moves the held pointer by `dx` pixels a frame, `frames` times.
void SwingBy(DishScene& s, Engine::Vector2& at, float dx, int frames) {
    for (int i = 0; i < frames; ++i) {
        at.x += dx;
        s.game.Move(at);
        s.game.Frames(1);
    }
}

TEST(GrilledFish, TheRodTurnsWithinItsLimitsAndCatchesTheFishOnce) {
    DishScene s(kGrilledFishLevel);
    ASSERT_TRUE(s.ReachStep(0));
    auto& rod = s.Get<Game::Fishing>(kRod);
    const Engine::Vector3 pivot = rod.GetTransform().Position();
    Engine::Vector2 at = s.ScreenOf(kRod);
    s.game.Press(at);
    s.game.Frames(1);

    // Far to the left: the rod (dragging right tips it right) turns up to its limit and no further.
    SwingBy(s, at, -40, 30);
    EXPECT_FLOAT_EQ(rod.currentAngle, rod.maxAngle) << "clamped at the limit";
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(rod.GetTransform().EulerZ(), rod.maxAngle), 0, 1e-3)
        << "the world rotation is the angle";
    EXPECT_EQ(rod.GetTransform().Position(), pivot) << "the rod does not follow the pointer";
    EXPECT_TRUE(s.Active(kFishInWater)) << "the hook is far from the fish";

    // Right, slowly, until the hook comes over the fish.
    s.game.Device().vibrations.clear();
    const int before = s.reports;
    for (int i = 0; i < 200 && s.Active(kFishInWater); ++i)
        SwingBy(s, at, 6, 1);
    ASSERT_FALSE(s.Active(kFishInWater)) << "caught";
    const double caughtAt = Engine::Time::TimeSinceStart();
    EXPECT_GE(rod.currentAngle, rod.minAngle);
    EXPECT_FALSE(s.Get<Engine::SpriteRenderer>(kRod).IsEnabled()) << "the rod makes way for the catch";
    EXPECT_TRUE(rod.AnimObj->IsEnabled() && rod.AnimObj->GetBool("IsFishPicked"));
    EXPECT_EQ(s.game.Device().vibrations.back(), -1) << "the catch stops the buzz";

    // Going on swinging catches nothing more; the part comes 2 s after the catch.
    SwingBy(s, at, -6, 40);
    EXPECT_EQ(s.reports, before) << "no part before 2 s";
    s.game.Release();
    ASSERT_TRUE(s.Until([&s, before] { return s.reports > before; }, 3));
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - caughtAt, 2, 0.05) << "one part, 2 s after the catch";
    s.game.Seconds(2);
    EXPECT_EQ(s.reports, before + 1) << "and only one";
}

TEST(GrilledFish, TheBuzzLastsWhileTheRodIsHeld) {
    // The buzz starts with each press and stops with each release, not only at the catch.
    DishScene s(kGrilledFishLevel);
    ASSERT_TRUE(s.ReachStep(0));
    Engine::Vector2 at = s.ScreenOf(kRod);
    for (int press = 0; press < 2; ++press) {
        const size_t start = s.game.Device().vibrations.size();
        s.game.Press(at);
        s.game.Frames(1);
        SwingBy(s, at, -4, 10);
        EXPECT_GT(FishPulsesSince(s, start), 5) << "press " << press + 1 << ": buzzing while held";
        s.game.Release();
        s.game.Frames(1);
        const size_t released = s.game.Device().vibrations.size();
        s.game.Seconds(0.5);
        EXPECT_EQ(FishPulsesSince(s, released), 0) << "press " << press + 1 << ": quiet once let go";
        ASSERT_TRUE(s.Active(kFishInWater)) << "no catch in this test";
    }
}

TEST(GrilledFish, TheChilliBrushReleasedEarlyShowsItsHintAgain) {
    DishScene s(kGrilledFishLevel);
    ASSERT_TRUE(SkipToStep(s, 5));
    const std::string brush = "GrilledFish/Play/SpreadTheChilli/ChilliBrush";
    const std::string hint = "GrilledFish/Play/SpreadTheChilli/Hint";
    const int before = s.reports;
    s.Press(brush);
    EXPECT_FALSE(s.Active(hint)) << "the hint hides on the press";
    s.game.Move(s.ScreenOf("GrilledFish/Play/SpreadTheChilli/Paste"));
    s.game.Frames(3);
    s.Release();
    EXPECT_TRUE(s.Active(hint)) << "shown again: the paste is not spread yet";
    EXPECT_TRUE(s.Get<Game::GreenChilly>(brush).canDrag) << "the brush can be used again";
    s.game.Seconds(1);
    EXPECT_EQ(s.reports, before) << "nothing reported";
}

}  // namespace
}  // namespace Testing
