// The step guide on the test level: the step's number beside the progress, its task as an instruction
// line at its start, and after a while without a touch the cue the step's object takes (a drag from
// the apple to the bowl, a tap pulse on the switch), gone at the next touch.

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameConstants.h"
#include "game/presentation/StepGuide.h"
#include "tests/game/GameTestSupport.h"

namespace {

using Cue = Game::StepGuide::Cue;

constexpr const char* kGuide = "Canvas/GamePlayUi/Guide";

struct Guided {
    Testing::PlayScene s;
    Game::StepGuide& Guide() { return *s.Find(kGuide)->GetComponent<Game::StepGuide>(); }
    std::string Text(const std::string& path) { return s.Find(path)->GetComponent<Engine::UiText>()->text; }
    bool InstructionShown() { return s.Active(std::string(kGuide) + "/Instruction"); }
    // Where the hand's fingertip and the ring are, in screen pixels (the guide sits at the canvas
    // origin, one unit a pixel).
    Engine::Vector2 At(const char* part) {
        const Engine::Vector3 p = s.Find(std::string(kGuide) + "/" + part)->GetTransform().LocalPosition();
        return {p.x + static_cast<float>(Engine::Screen::Width()) / 2,
                p.y + static_cast<float>(Engine::Screen::Height()) / 2};
    }
    Engine::Vector2 Hand() { return At("Hand"); }
    Engine::Vector2 Ring() { return At("Ring"); }
};

TEST(StepGuide, EachStepSaysItsNumberAndTaskThenCuesItsGestureUntilTouched) {
    Guided g;
    g.s.game.Frames(2);
    EXPECT_EQ(g.Text("Canvas/GamePlayUi/ProgressBar/Step"), "Step 1 of 3");
    ASSERT_TRUE(g.InstructionShown()) << "the first step's task at its start";
    EXPECT_EQ(g.Text(std::string(kGuide) + "/Instruction/Text"), "Put the apple in the bowl");
    EXPECT_EQ(g.Guide().Showing(), Cue::None) << "no cue before the player had time to try";

    g.s.game.RealSeconds(3);
    EXPECT_FALSE(g.InstructionShown()) << "the instruction goes after a while";
    ASSERT_EQ(g.Guide().Showing(), Cue::Drag) << "the apple is dragged to its slot";
    // The hand starts on the apple and moves on to the bowl within one round of the cue.
    const Engine::Vector2 apple = g.s.ScreenOf("TestLevel/Play/Step1/Apple");
    const Engine::Vector2 bowl = g.s.ScreenOf("TestLevel/Play/Step1/Bowl");
    float nearestApple = 1e9f, nearestBowl = 1e9f;
    for (int frame = 0; frame < 140; ++frame) {
        g.s.game.Frames(1);
        nearestApple = std::min(nearestApple, Engine::Vector2::Distance(g.Hand(), apple));
        nearestBowl = std::min(nearestBowl, Engine::Vector2::Distance(g.Hand(), bowl));
    }
    EXPECT_LT(nearestApple, 40) << "the hand on the apple";
    EXPECT_LT(nearestBowl, 60) << "the hand at the bowl";

    g.s.game.Press(apple);
    g.s.game.Frames(1);
    EXPECT_EQ(g.Guide().Showing(), Cue::None) << "a touch takes the cue away";
    g.s.game.Release();
    g.s.game.RealSeconds(1);
    EXPECT_EQ(g.Guide().Showing(), Cue::None) << "and it waits again before coming back";

    g.s.game.Drag(apple, bowl, 12);
    g.s.game.Seconds(1.5);
    EXPECT_EQ(g.Text("Canvas/GamePlayUi/ProgressBar/Step"), "Step 2 of 3");
    ASSERT_TRUE(g.InstructionShown()) << "the next step's task";
    EXPECT_EQ(g.Text(std::string(kGuide) + "/Instruction/Text"), "Switch on the light");
    g.s.game.RealSeconds(3);
    ASSERT_EQ(g.Guide().Showing(), Cue::Tap) << "the switch is tapped";
    EXPECT_TRUE(g.s.Active(std::string(kGuide) + "/Ring")) << "the tap pulse";
    EXPECT_FALSE(g.s.Active(std::string(kGuide) + "/Hand")) << "a pulse, no hand";
    EXPECT_LT(Engine::Vector2::Distance(g.Ring(), g.s.ScreenOf("TestLevel/Play/Step2/Switch")), 20)
        << "on the switch";
}

TEST(StepGuide, NoCueWhileTheLevelIsPausedOrItsTimeIsUp) {
    struct Case {
        const char* name;
        std::function<void(Guided&)> stop;
    };
    const Case cases[] = {
        {"paused", [](Guided& g) { g.s.game.Tap(g.s.ScreenOf("Canvas/GamePlayUi/PauseBtn")); }},
        {"time is up, the extra-time offer open", [](Guided& g) { g.s.game.Seconds(60); }},
    };
    for (const Case& c : cases) {
        Guided g;
        g.s.game.RealSeconds(3);
        ASSERT_NE(g.Guide().Showing(), Cue::None) << c.name;
        c.stop(g);
        g.s.game.RealSeconds(3);
        EXPECT_EQ(g.Guide().Showing(), Cue::None) << c.name;
        EXPECT_FALSE(g.s.Active(std::string(kGuide) + "/Hand")) << c.name;
    }
}

// A hold step (tests/data/GuideHold: one mixer held for a second): a press-and-hold cue with a filling
// ring; nothing while the finger holds and the hold is not done; once it is done and still held, the
// release cue (the bar glows, the hand lifts) until the finger lets go.
TEST(StepGuide, AHoldIsCuedWithAFillingRingAndADoneHoldWithARelease) {
    Testing::PlayScene s({{Game::GameConstants::Level, 25}, {Game::GameConstants::VisibleLevel, 25}}, false,
                         false, {Testing::TestGame::TestData() / "GuideHold"});
    Game::StepGuide& guide = *s.Find(kGuide)->GetComponent<Game::StepGuide>();
    s.game.RealSeconds(3);
    ASSERT_EQ(guide.Showing(), Cue::Hold);
    const Engine::UiImage& ring = *s.Find(std::string(kGuide) + "/Ring")->GetComponent<Engine::UiImage>();
    EXPECT_EQ(ring.type, Engine::ImageType::Filled);
    const float fillBefore = ring.fillAmount;
    s.game.RealSeconds(0.5);
    EXPECT_NE(ring.fillAmount, fillBefore) << "the ring fills";

    s.game.Press(s.ScreenOf("HoldLevel/Play/Step1/Mixer"));
    s.game.RealSeconds(0.4);
    EXPECT_EQ(guide.Showing(), Cue::None) << "held, not done yet";
    s.game.Seconds(1);
    ASSERT_EQ(guide.Showing(), Cue::Release) << "done, still held";
    EXPECT_TRUE(s.Active(std::string(kGuide) + "/Glow"));
    const Engine::Vector3 glow = s.Find(std::string(kGuide) + "/Glow")->GetTransform().LocalPosition();
    EXPECT_NEAR(glow.y, 300, 1) << "the glow on the hold's bar";
    // Over one round of the cue the hand rises from the mixer and fades away above it.
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 130; ++frame) {
        s.game.Frames(1);
        const float y = s.Find(std::string(kGuide) + "/Hand")->GetTransform().LocalPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    const float mixerY =
        s.ScreenOf("HoldLevel/Play/Step1/Mixer").y - static_cast<float>(Engine::Screen::Height()) / 2;
    EXPECT_GT(lowest, mixerY) << "the hand above the mixer";
    EXPECT_GT(highest - lowest, 60) << "the hand lifts";
    s.game.Release();
    s.game.Frames(2);
    EXPECT_EQ(guide.Showing(), Cue::None) << "let go";
}

}  // namespace
