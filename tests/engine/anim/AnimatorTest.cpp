/*
 * Plays the test scenes' animators frame by frame and checks what the controllers load as, the
 * pose written to the objects, the changes of state, the events fired and the messages for broken
 * controller files. AnimGame starts a scene and finds its animator; tests then usually call Play
 * and run a counted number of frames, so that each expected value follows from the frame number.
 * With frames of 0.01 seconds, the first frame after Play applies time 0 and frame n applies (n -
 * 1) * 0.01. Two recording components write the events they receive into one list shared by the
 * whole process, which AnimGame clears at its start and on Play.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// Every call the event receivers got, as "<frames since the last Play>:<argument>", across both types.
std::vector<std::string>& AnimTestCalls() {
    // Lives as long as the process and is made on first use; calls from one test would still be
    // there in the next if AnimGame did not clear them.
    static std::vector<std::string> calls;
    return calls;
}
// The frame that the labels in AnimTestCalls count from. It is unsigned, so it must not be greater
// than the current frame count when an event is recorded, or the difference wraps to a huge
// number.
uint64_t animTestPlayFrame = 0;

// The first frame after Play is labelled 1: Mark with "start" gives "1:start" from the recorder
// and "1:echo start" from the echo.
void AnimTestRecord(const char* who, const std::string& what) {
    AnimTestCalls().push_back(std::to_string(Time::FrameCount() - animTestPlayFrame) + ":" + who + what);
}

// Receives the events of Animations/AnimTestEvents on the animator's object.
class AnimTestRecorder : public Component {
    ENGINE_COMPONENT(AnimTestRecorder, Component)
    static void Describe(TypeBuilder<AnimTestRecorder>& t) {
        // Events find their receivers by these names, so a name here must match the method an
        // event in the controller file asks for.
        t.Method("Mark", &AnimTestRecorder::Mark)
            .Method("Count", &AnimTestRecorder::Count)
            .Method("Stop", &AnimTestRecorder::Stop);
    }
    void Mark(std::string_view what) { AnimTestRecord("", std::string(what)); }
    void Count(int n) { AnimTestRecord("", "count " + std::to_string(n)); }
    // Switches the animator off from inside one of its own events, while the animator is still in
    // the middle of its update.
    void Stop() {
        AnimTestRecord("", "stop");
        GetComponent<Animator>()->SetEnabled(false);
    }
};
ENGINE_REGISTER(AnimTestRecorder)

// A second component with one of the same methods: events reach every component that has it.
class AnimTestEcho : public Component {
    ENGINE_COMPONENT(AnimTestEcho, Component)
    static void Describe(TypeBuilder<AnimTestEcho>& t) { t.Method("Mark", &AnimTestEcho::Mark); }
    // The prefix tells the two receivers apart, and the order of the entries shows which of them
    // was called first.
    void Mark(std::string_view what) { AnimTestRecord("echo ", std::string(what)); }
};
ENGINE_REGISTER(AnimTestEcho)

struct AnimGame {
    // Leaves animator null when the scene, the object or its component is not there, so a test has
    // to assert it before calling Play, which uses it unchecked.
    explicit AnimGame(const std::string& scene, const std::string& object) {
        AnimTestCalls().clear();
        // The frame count begins again with a new game, so a start frame left by an earlier test
        // could lie ahead of it. This and the clearing come before Start, so that events fired
        // from the scene's first frame are kept.
        animTestPlayFrame = 0;
        started = game.Start(scene);
        SceneObject* o = game.Find(object);
        animator = o ? o->GetComponent<Animator>() : nullptr;
    }
    void Play(const std::string& state) {
        animator->Play(state);
        // Taken before any further frame runs, so the next frame is number 1. Calls recorded up to
        // here belong to the state played before and are dropped.
        animTestPlayFrame = Time::FrameCount();
        AnimTestCalls().clear();
    }
    // The object must exist, since the result of Find is used unchecked.
    Transform& Of(const std::string& path) { return game.Find(path)->GetTransform(); }

    // Declared before the game so that it is destroyed after it and still captures what the game
    // logs while it shuts down.
    Testing::LogCapture log;
    Testing::TestGame game;
    bool started = false;
    // Belongs to the object in the game's world; it is valid for as long as that object is.
    Animator* animator = nullptr;
};

// Times are sums of steps such as 0.01, which binary floating point cannot hold exactly, so
// computed values are compared within this margin.
constexpr float kAnimTolerance = 1e-4f;

TEST(AnimatorTest, ControllerDataIsReadAsTheFileSays) {
    AnimGame g("AnimTestDoor", "Door");
    ASSERT_TRUE(g.started && g.animator && g.animator->controller)
        << "the door scene and its controller load";
    const AnimatorController& door = *g.animator->controller;
    EXPECT_EQ(door.States()[static_cast<size_t>(door.DefaultState())].name, "Closed")
        << "defaultState names it";
    // No frame has been asked for yet, so entering the default state cannot depend on a first
    // update.
    EXPECT_EQ(g.animator->CurrentStateName(), "Closed") << "the default state is entered on the first enable";
    const AnimatorState& swing = door.States()[static_cast<size_t>(door.FindState("Swing"))];
    const AnimatorState& opening = door.States()[static_cast<size_t>(door.FindState("Opening"))];
    EXPECT_EQ(swing.clip, opening.clip) << "two states name the same clip";
    EXPECT_FLOAT_EQ(opening.speed, 2) << "state speed";
    EXPECT_FLOAT_EQ(door.ClipOf(door.FindState("Closed")).Length(), 0.1f)
        << "an inline clip without a duration lasts until its last key";
    EXPECT_TRUE(door.States()[static_cast<size_t>(door.FindState("Open"))].loop) << "the clip's loop flag";

    const auto* events = Resources::Load<AnimatorController>("Animations/AnimTestEvents");
    ASSERT_NE(events, nullptr) << "the events controller loads";
    // Each method is listed once however often the clips call it: Mark alone is called at the
    // start, the half and the end of the Ticking clip.
    EXPECT_EQ(events->EventMethods(), (std::vector<std::string>{"Mark", "Nobody", "Count", "Play", "Stop"}))
        << "the event methods the level checker looks up";
    EXPECT_EQ(events->ClipOf(0).EventMethods(), (std::vector<std::string>{"Mark", "Nobody"})) << "one clip's";
    EXPECT_TRUE(g.log.Errors().empty())
        << "no error loading: " << (g.log.Errors().empty() ? "" : g.log.Errors()[0]);
}

// One game runs through the rows. The clip lasts one second, so frame 26 is time 0.25: the
// rotation is a quarter of 90, which is 22.5, and the lid, halfway to its key at 0.5, stands at
// (0.5, 1). Active and sprite do not blend; they keep the last key's value until the next key.
// Frame 151 is past the end and must still show the last pose.
TEST(AnimatorTest, PoseFollowsTheKeysOnTheFrameGrid) {
    struct Row {
        int frames;  // since Play; the first applies time 0
        float rotation;
        Vector3 lidPosition;
        float scale;
        bool lampActive;
        const char* sprite;
        float alpha;
        float doorX;
    };
    const std::vector<Row> rows = {
        {1, 0, {0, 0, -1}, 1, false, "AnimSprites/LampOff", 0, 0},
        {26, 22.5f, {0.5f, 1, -1}, 1.25f, false, "AnimSprites/LampOff", 0.25f, 0},
        {51, 45, {1, 2, -1}, 1.5f, true, "AnimSprites/LampOn", 0.5f, 2},
        {76, 67.5f, {1, 1, -1}, 1.75f, true, "AnimSprites/LampOn", 0.75f, 4},
        {101, 90, {1, 0, -1}, 2, true, "AnimSprites/LampOn", 1, 4},
        {151, 90, {1, 0, -1}, 2, true, "AnimSprites/LampOn", 1, 4},
    };
    AnimGame g("AnimTestDoor", "Door");
    ASSERT_TRUE(g.animator);
    g.Play("Swing");
    int ran = 0;
    for (const Row& r : rows) {
        // Row counts are totals since Play, so just the difference is run (26 - 1 = 25 for the
        // second row). The rows must therefore stay in rising order.
        g.game.Frames(r.frames - ran);
        ran = r.frames;
        const std::string at = "after " + std::to_string(r.frames) + " frames";
        const Transform& lid = g.Of("Door/Lid");
        // Found by path although the lamp is inactive in the first rows.
        SceneObject* lamp = g.game.Find("Door/Lamp");
        const auto* renderer = lamp->GetComponent<SpriteRenderer>();
        EXPECT_NEAR(lid.LocalEulerZ(), r.rotation, kAnimTolerance) << "localRotation " << at;
        EXPECT_NEAR(lid.LocalPosition().x, r.lidPosition.x, kAnimTolerance) << "localPosition x " << at;
        EXPECT_NEAR(lid.LocalPosition().y, r.lidPosition.y, kAnimTolerance) << "localPosition y " << at;
        // Compared exactly, because a value that is not written cannot have picked up a rounding
        // error.
        EXPECT_EQ(lid.LocalPosition().z, r.lidPosition.z) << "keys without z leave z alone " << at;
        EXPECT_NEAR(lid.LocalScale().x, r.scale, kAnimTolerance) << "uniform localScale " << at;
        EXPECT_NEAR(lid.LocalScale().z, r.scale, kAnimTolerance) << "uniform localScale sets z " << at;
        EXPECT_EQ(lamp->ActiveSelf(), r.lampActive) << "active, stepped " << at;
        EXPECT_EQ(renderer->sprite->Path(), r.sprite) << "sprite, stepped " << at;
        EXPECT_NEAR(renderer->color.a, r.alpha, kAnimTolerance) << "spriteAlpha " << at;
        EXPECT_EQ(renderer->color.r, 1) << "spriteAlpha leaves the colour " << at;
        EXPECT_NEAR(g.Of("Door").LocalPosition().x, r.doorX, kAnimTolerance)
            << "the animator's own object " << at;
        // Swing's length is one second, so normalized time equals seconds; it is not clamped, and
        // frame 151 gives 1.5.
        EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), (r.frames - 1) * 0.01f, kAnimTolerance)
            << "normalized time, past 1 once the clip has ended " << at;
    }
    EXPECT_FLOAT_EQ(g.animator->ClipLength(), 1) << "the current clip's length";
}

// The looping clip lasts 0.4 seconds. Frame 101 is time 1.0, which is 2.5 passes: the whole part
// counts the finished passes and the 0.5 gives the pose, the same as in frame 21. Frame 41 lands
// exactly on the end of a pass and shows the pose of the beginning.
TEST(AnimatorTest, LoopingNormalizedTimeCountsPasses) {
    struct Row {
        int frames;
        float normalized;
        float rotation;
        float gray;
    };
    const std::vector<Row> rows = {
        {11, 0.25f, 95, 0.25f}, {21, 0.5f, 100, 0.5f}, {41, 1, 90, 0}, {101, 2.5f, 100, 0.5f}};
    for (const Row& r : rows) {
        const std::string at = "Wobble after " + std::to_string(r.frames) + " frames";
        // Each row starts its own game, so its frame count begins at Play and not at the row
        // before.
        AnimGame g("AnimTestDoor", "Door");
        ASSERT_TRUE(g.animator);
        g.animator->SetBool("open", true);  // Open falls back to Closed otherwise
        g.Play("Open");
        g.game.Frames(r.frames);
        EXPECT_TRUE(g.animator->IsInState("Open")) << at;
        EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), r.normalized, kAnimTolerance) << at;
        EXPECT_NEAR(g.Of("Door/Lid").LocalEulerZ(), r.rotation, kAnimTolerance) << at;
        const Color c = g.game.Find("Door/Lamp")->GetComponent<SpriteRenderer>()->color;
        EXPECT_NEAR(c.g, r.gray, kAnimTolerance) << "spriteColor " << at;
        EXPECT_EQ(c.a, 1) << "spriteColor sets alpha " << at;
    }
}

TEST(AnimatorTest, StoppingFreezesThePoseAndResumingGoesOnFromIt) {
    struct Row {
        const char* how;
        // Called with false to stop the animator and with true to let it go on.
        std::function<void(AnimGame&, bool)> set;
    };
    const std::vector<Row> rows = {
        {"animator disabled", [](AnimGame& g, bool on) { g.animator->SetEnabled(on); }},
        {"object deactivated", [](AnimGame& g, bool on) { g.game.Find("Door")->SetActive(on); }},
    };
    for (const Row& r : rows) {
        AnimGame g("AnimTestDoor", "Door");
        ASSERT_TRUE(g.animator);
        g.Play("Swing");
        g.game.Frames(26);
        r.set(g, false);
        // A mark the animator would overwrite: the pose at time 0.25 is 22.5, so a 5 that survives
        // the 50 frames proves that nothing was written.
        g.Of("Door/Lid").SetLocalEulerZ(5);
        g.game.Frames(50);
        EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), 0.25f, kAnimTolerance)
            << r.how << ": time stands";
        EXPECT_NEAR(g.Of("Door/Lid").LocalEulerZ(), 5, kAnimTolerance) << r.how << ": nothing is written";
        r.set(g, true);
        // The first frame after resuming moves on by one step to 0.26 instead of showing 0.25
        // again, and the fifty stopped frames are not made up for.
        g.game.Frames(1);
        EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), 0.26f, kAnimTolerance) << r.how << ": resumes";
        EXPECT_NEAR(g.Of("Door/Lid").LocalEulerZ(), 0.26f * 90, kAnimTolerance) << r.how << ": pose resumes";
        EXPECT_TRUE(g.animator->IsInState("Swing")) << r.how;
    }
}

TEST(AnimatorTest, RestartPlaysTheDefaultStateFromItsBeginningAgain) {
    // From a paused animator and from a running one: the default state at time 0 on the next update,
    // and playing on from there.
    for (const bool paused : {true, false}) {
        AnimGame g("AnimTestDoor", "Door");
        ASSERT_TRUE(g.animator);
        g.Play("Swing");
        g.game.Frames(40);
        if (paused) g.animator->SetEnabled(false);
        g.animator->Restart();
        EXPECT_TRUE(g.animator->IsEnabled()) << "paused " << paused;
        g.game.Frames(1);
        EXPECT_TRUE(g.animator->IsInState("Closed")) << "paused " << paused;
        EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), 0, kAnimTolerance) << "paused " << paused;
        g.game.Frames(1);
        // One frame is 0.01 of the Closed clip's 0.1 seconds, so the normalized time should now be
        // about 0.1.
        EXPECT_GT(g.animator->CurrentStateNormalizedTime(), 0) << "paused " << paused << ": it plays on";
    }
}

// The steps share one game, so each starts in the state and at the time the step before left, and
// their order matters. A transition enters its target at time 0 within the frame that takes it,
// and the frames after it advance from there.
TEST(AnimatorTest, TransitionsFollowBoolsTriggersAndExitTimes) {
    struct Step {
        const char* what;
        std::function<void(Animator&)> act;
        // Frames run after the action and before the checks.
        int frames;
        const char* state;
        float normalized;
    };
    // Opening plays a one-second clip at speed 2, so 49 frames give 49 * 0.02 = 0.98 and the 50th
    // reaches the exit time. Knocked lasts 0.2 seconds: 19 frames give 0.95. When it is over, the
    // animator goes to Closed and needs one more update to reach Opening, although open is set the
    // whole time. Clearing open during Opening does not cut it short; it takes effect once Open is
    // reached.
    const std::vector<Step> steps = {
        {"start", [](Animator&) {}, 3, "Closed", 0.2f},
        {"open set", [](Animator& a) { a.SetBool("open", true); }, 1, "Opening", 0},
        {"opening at speed 2", [](Animator&) {}, 49, "Opening", 0.98f},
        {"exit time reached", [](Animator&) {}, 1, "Open", 0},
        {"knock", [](Animator& a) { a.SetTrigger("knock"); }, 1, "Knocked", 0},
        {"knocked", [](Animator&) {}, 19, "Knocked", 0.95f},
        {"knock over", [](Animator&) {}, 1, "Closed", 0},
        {"one transition per update", [](Animator&) {}, 1, "Opening", 0},
        {"open cleared", [](Animator& a) { a.SetBool("open", false); }, 50, "Open", 0},
        {"back to closed", [](Animator&) {}, 1, "Closed", 0},
        {"trigger reset",
         [](Animator& a) {
             // Set and reset before an update can see it, so no knock follows and Closed just
             // advances by one frame, 0.01 / 0.1 = 0.1.
             a.SetTrigger("knock");
             a.ResetTrigger("knock");
         },
         1, "Closed", 0.1f},
        {"play by name", [](Animator& a) { a.Play("Knocked", 0.5f); }, 1, "Knocked", 0.5f},
        {"unknown state ignored", [](Animator& a) { a.Play("Nowhere"); }, 1, "Knocked", 0.55f},
    };
    AnimGame g("AnimTestDoor", "Door");
    ASSERT_TRUE(g.animator);
    for (const Step& s : steps) {
        s.act(*g.animator);
        g.game.Frames(s.frames);
        EXPECT_EQ(g.animator->CurrentStateName(), s.state) << s.what;
        EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), s.normalized, kAnimTolerance) << s.what;
        // Checked after each step, so a trigger that had caused its transition but stayed set
        // would show at once.
        EXPECT_FALSE(g.animator->IsTriggerSet("knock")) << s.what << ": triggers are consumed or reset";
    }
    EXPECT_FALSE(g.animator->GetBool("open")) << "bool read back";
    EXPECT_TRUE(g.log.Contains("Play(\"Nowhere\")")) << "an unknown state is logged";
}

TEST(AnimatorTest, RestartPlaysTheDefaultStateFromItsBeginningWithFreshParameters) {
    AnimGame g("AnimTestDoor", "Door");
    ASSERT_TRUE(g.animator);
    g.animator->SetBool("open", true);
    // Opening takes 50 frames, so 60 are enough to be in Open.
    g.game.Frames(60);
    ASSERT_EQ(g.animator->CurrentStateName(), "Open");
    g.animator->SetTrigger("knock");
    g.animator->Restart();
    // Read before another frame runs: Restart itself has to put the parameters back. With open
    // still set, the animator would leave Closed again for Opening.
    EXPECT_FALSE(g.animator->GetBool("open")) << "bools back at their defaults";
    EXPECT_FALSE(g.animator->IsTriggerSet("knock")) << "no trigger left set";
    g.game.Frames(1);
    EXPECT_EQ(g.animator->CurrentStateName(), "Closed") << "the default state";
    EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), 0, kAnimTolerance) << "from its beginning";

    g.game.Frames(30);
    g.animator->SetEnabled(false);
    g.animator->Restart();
    EXPECT_TRUE(g.animator->IsEnabled()) << "a disabled animator plays again";
    g.game.Frames(1);
    EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), 0, kAnimTolerance) << "from the beginning";
}

// The expected lists hold one entry per receiver, and each label gives the frame, so order and
// timing are checked together. In Ticking, a loop of 0.1 seconds, frame 11 lies on the border of
// two passes: it fires the end of the first and then the start of the second. Chain moves to
// Ticking in frame 11, and Ticking's event at time 0 fires in that same frame.
TEST(AnimatorTest, EventsFireOncePerCrossingInTimeOrder) {
    struct Row {
        const char* state;
        std::vector<double> frames;  // frame durations after Play
        std::vector<std::string> calls;
        const char* endState;
    };
    // Two passes of Ticking: the first of the 21 frames applies time 0, and the other 20 cover 0.2
    // seconds.
    const std::vector<double> tenth(21, 0.01);
    const std::vector<Row> rows = {
        {"Ticking",
         tenth,
         {"1:start", "1:echo start", "6:half", "6:echo half", "11:end", "11:echo end", "11:start",
          "11:echo start", "16:half", "16:echo half", "21:end", "21:echo end", "21:start", "21:echo start"},
         "Ticking"},
        {"Once", std::vector<double>(40, 0.01), {"11:count 7", "21:done", "21:echo done"}, "Once"},
        {"Burst",
         {0.01, 0.05},
         {"2:a", "2:echo a", "2:b", "2:echo b", "2:a", "2:echo a", "2:b", "2:echo b", "2:a", "2:echo a",
          "2:b", "2:echo b"},
         "Burst"},
        {"Chain",
         std::vector<double>(11, 0.01),
         {"11:chained", "11:echo chained", "11:start", "11:echo start"},
         "Ticking"},
    };
    for (const Row& r : rows) {
        AnimGame g("AnimTestEvents", "Clock");
        ASSERT_TRUE(g.animator);
        g.Play(r.state);
        for (double dt : r.frames) {
            // Set anew for each frame, because a row may mix short and long frames.
            g.game.SetFrameSeconds(dt);
            g.game.Frames(1);
        }
        EXPECT_EQ(AnimTestCalls(), r.calls) << r.state;
        EXPECT_EQ(g.animator->CurrentStateName(), r.endState) << r.state;
    }
}

TEST(AnimatorTest, RestartPlaysTheFirstStateFromItsBeginningEvenWhenPaused) {
    AnimGame g("AnimTestEvents", "Clock");
    ASSERT_TRUE(g.animator);
    g.game.SetFrameSeconds(0.01);
    g.Play("Once");
    g.game.Frames(40);
    ASSERT_EQ(AnimTestCalls(), (std::vector<std::string>{"11:count 7", "21:done", "21:echo done"}))
        << "played to its end";
    g.animator->SetEnabled(false);
    g.game.Frames(5);

    // Restart does not go through AnimGame's Play, so the start frame and the list are reset by
    // hand, and before Restart, so that events it might fire itself would be caught.
    animTestPlayFrame = Time::FrameCount();
    AnimTestCalls().clear();
    g.animator->Restart();
    EXPECT_TRUE(g.animator->IsEnabled()) << "a paused animator runs again";
    // Unlike the other restart tests, this looks at the state before a frame has run: Restart
    // enters the default state at once.
    EXPECT_EQ(g.animator->CurrentStateName(), "Ticking") << "the default state";
    EXPECT_FLOAT_EQ(g.animator->CurrentStateNormalizedTime(), 0) << "from its beginning";
    // Six frames reach time 0.05, half of the 0.1-second pass.
    g.game.Frames(6);
    EXPECT_EQ(AnimTestCalls(), (std::vector<std::string>{"1:start", "1:echo start", "6:half", "6:echo half"}))
        << "its events from the start fire again";
    EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), 0.5f, kAnimTolerance);
}

TEST(AnimatorTest, AMethodNoComponentHasIsLoggedOnceAndPlaybackGoesOn) {
    AnimGame g("AnimTestEvents", "Clock");
    ASSERT_TRUE(g.animator);
    // Without a call to Play, the labels count from the start of the game. Forty frames reach 0.39
    // seconds, which is 3.9 passes, so the fourth pass has begun.
    g.game.Frames(40);
    int lines = 0;
    // The comparison adds 1 for a line that names the method and 0 for another.
    for (const std::string& line : g.log.Errors())
        lines += line.find("'Nobody'") != std::string::npos;
    EXPECT_EQ(lines, 1) << "four passes call Nobody; it is logged once";
    EXPECT_TRUE(g.log.Contains("Clock (Animator)")) << "the message names the animator";
    EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), 3.9f, kAnimTolerance) << "playback goes on";
    // Frame 36 is time 0.35, the half of the fourth pass: Mark still fires long after the missing
    // method was logged. The echo's entry has another text and is not counted.
    const size_t halves = std::count(AnimTestCalls().begin(), AnimTestCalls().end(), "36:half");
    EXPECT_EQ(halves, 1u) << "events beside the missing one still fire";
}

TEST(AnimatorTest, AnEventThatDisablesTheAnimatorFreezesItAtThatEvent) {
    AnimGame g("AnimTestEvents", "Clock");
    ASSERT_TRUE(g.animator);
    g.Play("Halt");
    g.game.Frames(10);
    // The stop comes in frame 4 at time 0.03, which is 0.3 of the 0.1-second clip; the other six
    // frames must change nothing.
    EXPECT_EQ(AnimTestCalls(), (std::vector<std::string>{"4:stop"})) << "the event stops it";
    EXPECT_NEAR(g.animator->CurrentStateNormalizedTime(), 0.3f, kAnimTolerance) << "frozen at the event";
    g.animator->SetEnabled(true);
    g.game.Frames(3);
    // The labels went on counting while the animator was off, so the three new frames are 11 to
    // 13, at times 0.04 to 0.06. The stop event is not fired a second time, which would have
    // frozen the animator again.
    EXPECT_EQ(AnimTestCalls(), (std::vector<std::string>{"4:stop", "13:resumed", "13:echo resumed"}))
        << "resumes after the event";
}

TEST(AnimatorTest, DestroyedTargetsAreSkippedAndRebindFindsNewOnes) {
    AnimGame g("AnimTestDoor", "Door");
    ASSERT_TRUE(g.animator);
    g.Play("Swing");
    g.game.Frames(26);
    g.game.World().Destroy(*g.game.Find("Door/Lid"));
    g.game.Frames(2);
    // The door moves from 0 to 4 between 0.25 and 0.75 seconds, so at 0.27 it has gone 0.02 / 0.5
    // of the way, and 4 * 0.04 = 0.16.
    EXPECT_NEAR(g.Of("Door").LocalPosition().x, 0.16f, kAnimTolerance) << "the other tracks go on (t 0.27)";
    // Takes the same name and parent as the destroyed object, so that the track's path leads to it
    // once the paths are looked up again.
    SceneObject& lid = g.game.World().CreateObject("Lid", g.game.Find("Door"));
    g.game.Frames(1);
    EXPECT_EQ(lid.GetTransform().LocalEulerZ(), 0) << "a new object is not bound until Rebind";
    g.animator->Rebind();
    g.game.Frames(1);
    // Two frames have passed since 0.27, and the clip did not start over: Rebind looks up the
    // targets and leaves the time alone.
    EXPECT_NEAR(lid.GetTransform().LocalEulerZ(), 0.29f * 90, kAnimTolerance) << "bound after Rebind";
    EXPECT_TRUE(g.log.Errors().empty()) << "no error: " << (g.log.Errors().empty() ? "" : g.log.Errors()[0]);
}

TEST(AnimatorTest, BrokenControllersNameTheFileThePartAndTheMember) {
    struct Case {
        std::string text;
        // Pieces that must occur in the message: where the mistake is, and in most rows what is
        // wrong there.
        std::vector<std::string> parts;
    };
    // A controller with one state S of a one-second clip, with more members in the clip or the file.
    auto inClip = [](const std::string& members) {
        // The closing brackets end the clip, the state, the list of states and the file, in that
        // order, so members must be a complete list of members without a comma at its end.
        return R"({"states": [{"name": "S", "clip": {"duration": 1, )" + members + "}}]}";
    };
    auto inTrack = [&](const std::string& track) { return inClip(R"("tracks": [)" + track + "]"); };
    auto withS = [](const std::string& members) {
        // Here the clip and the state are already closed, so the members land at the top level,
        // where parameters and transitions belong.
        return R"({"states": [{"name": "S", "clip": {"duration": 1}}], )" + members + "}";
    };
    // Each text has one mistake and is otherwise complete, so that the message can be about
    // nothing else. Places are named by index as well as by name, as in tracks[0] or keys[1],
    // because tracks and keys have no names of their own.
    const std::vector<Case> cases = {
        {"{\"states\": [", {"not valid JSON at line 1"}},
        {R"({"stats": []})", {"unknown member 'stats'"}},
        {R"({"states": []})", {"member 'states'", "at least one state"}},
        {R"({"states": [{"name": "S", "clip": "Missing"}]})",
         {"state 'S', member 'clip'", "no clip 'Missing'"}},
        {R"({"states": [{"name": "S", "clip": {"duration": 1}, "speed": "fast"}]})",
         {"state 'S', member 'speed'", "expected a number"}},
        {R"({"states": [{"name": "S", "clip": {"duration": 1}},
                     {"name": "S", "clip": {"duration": 1}}]})",
         {"state 'S', member 'name'", "second state"}},
        {withS(R"("defaultState": "T")"), {"member 'defaultState'", "no state 'T'"}},
        {R"({"states": [{"name": "S", "clip": {}}]})", {"state 'S', clip, member 'duration'"}},
        {R"({"clips": {"C": {"duration": 1, "loops": true}}, "states": [{"name": "S", "clip": "C"}]})",
         {"clip 'C'", "unknown member 'loops'"}},
        {inTrack(R"({"path": "Lid", "property": "colour", "keys": [{"time": 0, "value": 1}]})"),
         {"state 'S', clip, tracks[0], member 'property'", "unknown property \"colour\""}},
        {inTrack(R"({"path": "Lid", "property": "localPosition",
                     "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": "up"}]})"),
         {"tracks[0] (localPosition of 'Lid'), member 'keys[1].value'", "expected a vector"}},
        {inTrack(R"({"property": "localRotation",
                     "keys": [{"time": 0.5, "value": 0}, {"time": 0.2, "value": 1}]})"),
         {"tracks[0] (localRotation of the animator's object), member 'keys[1].time'", "time order"}},
        {inTrack(R"({"property": "localRotation", "keys": [{"time": 2, "value": 0}]})"),
         {"member 'keys[0].time'", "after the end"}},
        {inTrack(
             R"({"property": "localScale",
                     "keys": [{"time": 0, "value": [1, 1]}, {"time": 1, "value": 2}]})"),
         {"(localScale of the animator's object), member 'keys'", "give z"}},
        {inTrack(
             R"({"path": "Lamp", "property": "sprite", "keys": [{"time": 0, "value": "AnimSprites/Nope"}]})"),
         {"(sprite of 'Lamp'), member 'keys[0].value'", "no sprite 'AnimSprites/Nope'"}},
        {inTrack(R"({"property": "active", "keys": [{"time": 0, "value": 1}]})"),
         {"member 'keys[0].value'", "expected true or false"}},
        {inTrack(R"({"property": "localRotation", "keys": []})"), {"member 'keys'", "at least one key"}},
        {inClip(R"("events": [{"time": 0.5}])"), {"state 'S', clip, events[0], member 'method'"}},
        {inClip(R"("events": [{"time": 0.5, "method": "M", "arg": [1]}])"), {"events[0], member 'arg'"}},
        {withS(R"("parameters": [{"name": "p", "type": "int"}])"),
         {"parameter 'p', member 'type'", "\"bool\" or \"trigger\""}},
        {withS(R"("parameters": [{"name": "t", "type": "trigger", "default": true}])"),
         {"parameter 't', member 'default'"}},
        {withS(R"("transitions": [{"from": "X", "to": "S", "exitTime": 1}])"),
         {"transitions[0], member 'from'", "no state 'X'"}},
        {withS(
             R"("transitions": [{"from": "S", "to": "S",
                                   "conditions": [{"parameter": "q", "value": true}]}])"),
         {"transitions[0] (S -> S), member 'conditions[0].parameter'", "no parameter 'q'"}},
        {withS(R"("parameters": [{"name": "b", "type": "bool"}],
                  "transitions": [{"from": "Any", "to": "S", "conditions": [{"parameter": "b"}]}])"),
         {"transitions[0] (Any -> S), member 'conditions[0].value'", "true or false"}},
        {withS(R"("parameters": [{"name": "t", "type": "trigger"}],
                  "transitions": [{"from": "Any", "to": "S",
                                   "conditions": [{"parameter": "t", "value": true}]}])"),
         {"member 'conditions[0].value'", "no value"}},
        {withS(R"("transitions": [{"from": "S", "to": "S", "exitTime": 1, "duration": 0.25}])"),
         {"transitions[0] (S -> S), member 'duration'", "only be 0"}},
        {withS(R"("transitions": [{"from": "S", "to": "S"}])"),
         {"transitions[0] (S -> S), member 'conditions'", "conditions or an exitTime"}},
    };
    Testing::LogCapture log;
    Testing::TempDirectory temp;
    // Opening a file for writing does not create its directory.
    std::filesystem::create_directories(temp.Path() / "Animations");
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "Animations/Broken" + std::to_string(i);
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the database is built and asked to load it.
        std::ofstream(temp.Path() / (name + ".json")) << cases[i].text;
    }
    AssetDatabase assets({temp.Path(), Testing::TestGame::TestData()});
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "Animations/Broken" + std::to_string(i);
        EXPECT_EQ(assets.LoadAnimatorController(name), nullptr) << cases[i].text;
        // Read before the next load, since the database is shared by the cases and this is its
        // latest error.
        const std::string& error = assets.LastError();
        // Searching backwards from position 0 can match just at the beginning, so this tests that
        // the message starts with the file name.
        EXPECT_EQ(error.rfind(name + ".json: ", 0), 0u) << "names the file: " << error;
        for (const std::string& part : cases[i].parts)
            EXPECT_NE(error.find(part), std::string::npos) << "expected '" << part << "' in: " << error;
    }
}

}  // namespace
}  // namespace Engine
