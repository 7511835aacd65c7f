// Timed sequences and named delayed calls: on which frame they run, how they order, and what stops them.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// "Object.what@frame" for every mark of every probe.
std::vector<std::string> timeLog;

// Records what ran and when in the shared timeLog. Sequences call Mark directly, delayed calls
// reach Ping, Pong and Tick by name, and onUpdate lets a test run code at a known point inside a
// frame.
class TimeProbe : public Component {
    ENGINE_COMPONENT(TimeProbe, Component)
    static void Describe(TypeBuilder<TimeProbe>& t) {
        // The delayed call tests pass these names as strings to Invoke, CancelInvoke and
        // IsInvoking, so a renamed entry has to change there as well.
        t.Method("Ping", &TimeProbe::Ping).Method("Pong", &TimeProbe::Pong).Method("Tick", &TimeProbe::Tick);
    }
    // Runs at the end of this probe's OnUpdate, when set.
    std::function<void(TimeProbe&)> onUpdate;

    void Mark(const std::string& what) {
        // A call to Ping on the object Runner in frame 12 gives "Runner.Ping@12". The tests
        // compare whole strings and also cut them apart at the dot and the '@'.
        timeLog.push_back(Owner().Name() + "." + what + "@" + std::to_string(Time::FrameCount()));
    }
    void Ping() { Mark("Ping"); }
    void Pong() { Mark("Pong"); }
    void Tick() { Mark("Tick"); }
    void OnUpdate() override {
        if (onUpdate) onUpdate(*this);
    }
};
ENGINE_REGISTER(TimeProbe)

std::string RunnerAt(const char* what, uint64_t frame) {
    // Must build the same text as TimeProbe::Mark does for the object named Runner, since expected
    // and logged lines are compared as strings.
    return std::string("Runner.") + what + "@" + std::to_string(frame);
}

// Starts the CoreTime scene at a fixed frame step and holds its two probes, Runner and Other. With
// a fixed step, a wait in seconds turns into a known number of frames.
struct SchedulerFixture {
    Testing::TestGame game;
    TimeProbe* runner = nullptr;
    TimeProbe* other = nullptr;

    // Static because it is called in the constructor's initializer list, where game itself is
    // still being built.
    static Testing::TestGameOptions Step(double dt) {
        Testing::TestGameOptions o;
        o.frameSeconds = dt;
        return o;
    }
    explicit SchedulerFixture(double dt = 0.01) : game(Step(dt)) {
        // The log is a global shared by all tests in this file, so it is emptied before the scene
        // starts and can hold no marks from an earlier fixture.
        timeLog.clear();
        EXPECT_TRUE(game.Start("CoreTime"));
        runner = game.Find("Runner")->GetComponent<TimeProbe>();
        other = game.Find("Other")->GetComponent<TimeProbe>();
        game.Frames(1);
    }
    // Runs `start` inside the runner's next OnUpdate and returns that frame.
    uint64_t InNextUpdate(std::function<void(TimeProbe&)> start) {
        // The hook runs once and then removes itself, so later frames add nothing. Clearing it
        // stays the last step because the assignment destroys the closure that holds start.
        runner->onUpdate = [start = std::move(start)](TimeProbe& p) {
            start(p);
            p.onUpdate = nullptr;
        };
        game.Frames(1);
        // Read after the frame has run, this is the same number that marks made inside that frame
        // carry, so tests can add expected frames to it.
        return Time::FrameCount();
    }
};

enum class SequenceWaitKind { Scaled, Unscaled, NextFrame, UntilTrue };

// Marks before and after exactly one wait of the chosen kind, so the distance between the two
// marks is the length of that wait in frames.
Sequence SequenceWaitOnce(TimeProbe& p, SequenceWaitKind with, float seconds) {
    p.Mark("begin");
    switch (with) {
        case SequenceWaitKind::Scaled:
            co_await Wait(seconds);
            break;
        case SequenceWaitKind::Unscaled:
            co_await WaitUnscaled(seconds);
            break;
        case SequenceWaitKind::NextFrame:
            co_await WaitNextFrame();
            break;
        case SequenceWaitKind::UntilTrue:
            // The condition holds from the start, so this shows whether an already satisfied wait
            // still gives up the current frame.
            co_await WaitUntil([] { return true; });
            break;
    }
    p.Mark("end");
}

TEST(CoreSequences, WaitsLandOnTheExpectedFrameAndNeverOnTheFrameTheyBegan) {
    struct WaitCase {
        const char* name;
        double dt;
        SequenceWaitKind with;
        float seconds;
        uint64_t framesLater;
    };
    // A wait ends on the first frame whose summed steps reach it. At dt 0.03 the sums are 0.03,
    // 0.06, 0.09 and 0.12, so 0.1 s takes 4 frames; at dt 0.05 it takes 2.
    const WaitCase cases[] = {
        {"Wait(0.1) at dt 0.01", 0.01, SequenceWaitKind::Scaled, 0.1f, 10},
        {"Wait(0.1) at dt 0.05", 0.05, SequenceWaitKind::Scaled, 0.1f, 2},
        {"Wait(0.1) at dt 0.03 ends on the first frame past it", 0.03, SequenceWaitKind::Scaled, 0.1f, 4},
        {"Wait(0) ends on the next frame", 0.01, SequenceWaitKind::Scaled, 0, 1},
        {"WaitUnscaled(0.1) at dt 0.01", 0.01, SequenceWaitKind::Unscaled, 0.1f, 10},
        {"WaitNextFrame", 0.01, SequenceWaitKind::NextFrame, 0, 1},
        {"WaitUntil of a true condition ends on the next frame", 0.01, SequenceWaitKind::UntilTrue, 0, 1},
    };
    for (const WaitCase& c : cases) {
        SchedulerFixture f(c.dt);
        size_t marksInside = 0;
        const uint64_t started = f.InNextUpdate([&](TimeProbe& p) {
            p.StartSequence(SequenceWaitOnce(p, c.with, c.seconds));
            // Taken as soon as StartSequence returns: a count of 1 means that "begin" was logged
            // inside the call and "end" was not.
            marksInside = timeLog.size();
        });
        // Three frames more than needed, so that a late or repeated mark would also land in the
        // log.
        f.game.Frames(static_cast<int>(c.framesLater) + 3);
        EXPECT_EQ(marksInside, 1u) << c.name << ": the first segment runs inside StartSequence";
        EXPECT_EQ(timeLog, (std::vector<std::string>{RunnerAt("begin", started),
                                                     RunnerAt("end", started + c.framesLater)}))
            << c.name;
    }
}

TEST(CoreSequences, OvershootIsNotCarriedIntoTheNextWait) {
    SchedulerFixture f(0.03);
    const uint64_t started = f.InNextUpdate([](TimeProbe& p) {
        // The probe is passed as a parameter and not captured. The lambda is a temporary that is
        // gone after this statement, and captures would go with it, while the coroutine frame
        // keeps its own parameters across the waits.
        p.StartSequence([](TimeProbe& self) -> Sequence {
            co_await Wait(0.1f);
            self.Mark("first");
            co_await Wait(0.1f);
            self.Mark("second");
        }(p));
    });
    f.game.Frames(12);
    // 0.12 s is the first frame past 0.1 s; the second wait counts 0.1 s from there (0.24 s), not from the
    // first wait's due time (which would end it at 0.21 s).
    EXPECT_EQ(timeLog,
              (std::vector<std::string>{RunnerAt("first", started + 4), RunnerAt("second", started + 8)}))
        << "two waits of 0.1 s at dt 0.03";
}

TEST(CoreSequences, ScaledWaitsStandStillAtTimeScaleZeroUnscaledOnesRunOn) {
    SchedulerFixture f;
    // Set before the sequences start, so the scaled wait gathers no time at all during the first
    // 20 frames.
    Time::SetTimeScale(0);
    const uint64_t started = f.InNextUpdate([](TimeProbe& p) {
        p.StartSequence([](TimeProbe& self) -> Sequence {
            co_await Wait(0.1f);
            self.Mark("scaled");
        }(p));
        p.StartSequence([](TimeProbe& self) -> Sequence {
            co_await WaitUnscaled(0.1f);
            self.Mark("unscaled");
        }(p));
    });
    f.game.Frames(20);
    EXPECT_EQ(timeLog, (std::vector<std::string>{RunnerAt("unscaled", started + 10)}))
        << "frozen for 20 frames";
    Time::SetTimeScale(1);
    f.game.Frames(10);
    // The scaled wait sees 20 frozen frames and then needs its full 10 at dt 0.01, which puts it
    // at started + 30.
    EXPECT_EQ(timeLog, (std::vector<std::string>{RunnerAt("unscaled", started + 10),
                                                 RunnerAt("scaled", started + 30)}))
        << "the scaled wait counts only the time after the scale came back";
}

// Each wait takes 5 frames at dt 0.01, so an undisturbed run marks "mid" after 5 frames and "end"
// after 10. An action taken 2 frames after the start falls inside the first wait.
Sequence ThreeStepSequence(TimeProbe& p) {
    p.Mark("begin");
    co_await Wait(0.05f);
    p.Mark("mid");
    co_await Wait(0.05f);
    p.Mark("end");
}

// Deactivates its owner from within a running segment. "after" must still be logged, since a
// coroutine can be stopped only where it suspends, and the wait after it must not resume.
Sequence SelfDeactivatingSequence(TimeProbe& p) {
    p.Mark("begin");
    co_await WaitNextFrame();
    p.Owner().SetActive(false);
    p.Mark("after");
    co_await WaitNextFrame();
    p.Mark("never");
}

// Each row starts a sequence from outside a frame, acts on it two frames later and compares the
// marks it left. A null before or after means that the step is skipped.
TEST(CoreSequences, WhatStopsASequence) {
    struct StopCase {
        const char* name;
        std::function<void(TimeProbe&)> before;  // before the start
        std::function<Sequence(TimeProbe&)> sequence;
        std::function<void(SchedulerFixture&)> after;  // two frames after the start
        std::vector<std::string> marks;                // without the frame
    };
    const StopCase cases[] = {
        {"deactivating the object stops it for good",
         nullptr,
         ThreeStepSequence,
         [](SchedulerFixture& f) {
             f.runner->Owner().SetActive(false);
             f.runner->Owner().SetActive(true);
         },
         {"begin"}},
        {"a sequence that deactivates its own object finishes the segment and stops at its next wait",
         nullptr,
         SelfDeactivatingSequence,
         nullptr,
         {"begin", "after"}},
        {"disabling only the component does not stop it",
         nullptr,
         ThreeStepSequence,
         [](SchedulerFixture& f) { f.runner->SetEnabled(false); },
         {"begin", "mid", "end"}},
        {"destroying the object stops it",
         nullptr,
         ThreeStepSequence,
         [](SchedulerFixture& f) { f.game.World().Destroy(f.runner->Owner()); },
         {"begin"}},
        {"StopAllSequences stops it",
         nullptr,
         ThreeStepSequence,
         [](SchedulerFixture& f) { f.runner->StopAllSequences(); },
         {"begin"}},
        {"starting on an inactive object does nothing",
         [](TimeProbe& p) { p.Owner().SetActive(false); },
         ThreeStepSequence,
         nullptr,
         {}},
    };
    for (const StopCase& c : cases) {
        SchedulerFixture f;
        TimeProbe& p = *f.runner;
        if (c.before) c.before(p);
        // The coroutine object is made even when the owner is inactive. Its body does not run
        // until StartSequence accepts it, which is why the last row expects no marks, not even
        // "begin".
        const SequenceHandle handle = p.StartSequence(c.sequence(p));
        f.game.Frames(2);
        if (c.after) c.after(f);
        // Twenty frames are more than the 10 the full sequence needs, so one that survived its
        // stop would have logged its remaining marks by now.
        f.game.Frames(20);
        std::vector<std::string> marks;
        // "Runner." has 7 characters. In "Runner.begin@12" the '@' is at index 12, so 12 - 7 = 5
        // characters from index 7 give "begin".
        for (const std::string& line : timeLog)
            marks.push_back(line.substr(7, line.find('@') - 7));
        EXPECT_EQ(marks, c.marks) << c.name;
        // The handle is read after its sequence has ended, in one row even after the owner was
        // destroyed, and has to answer false in all of them.
        EXPECT_FALSE(handle.IsRunning()) << c.name << ": the handle reads as ended";
        EXPECT_EQ(f.game.GetRuntime().GetScheduler().SequenceCount(), 0u)
            << c.name << ": nothing left running";
    }
}

TEST(CoreSequences, StoppedThenRestartedSequenceIsCountedOnce) {
    SchedulerFixture f;
    TimeProbe& p = *f.runner;
    p.StartSequence(ThreeStepSequence(p));
    // Stops the first sequence and makes the object able to start another before any frame has
    // passed, so a stopped entry that is still being counted would show up as 2.
    p.Owner().SetActive(false);
    p.Owner().SetActive(true);
    const SequenceHandle again = p.StartSequence(ThreeStepSequence(p));
    EXPECT_TRUE(again.IsRunning()) << "restarted";
    EXPECT_EQ(f.game.GetRuntime().GetScheduler().SequenceCount(), 1u) << "right after the restart";
    // Three frames are 0.03 s, still inside the first wait of 0.05 s, so the new sequence has to
    // be running.
    f.game.Frames(3);
    EXPECT_EQ(f.game.GetRuntime().GetScheduler().SequenceCount(), 1u) << "frames after the restart";
}

// The name is taken by value so that the coroutine frame owns it, because it is read again after
// the wait.
Sequence ChildSequence(TimeProbe& p, std::string name, float seconds) {
    p.Mark(name + ".begin");
    co_await Wait(seconds);
    p.Mark(name + ".end");
}

TEST(CoreSequences, AwaitedSequenceRunsInsideTheAwaitingOne) {
    SchedulerFixture f;
    const uint64_t started = f.InNextUpdate([](TimeProbe& p) {
        p.StartSequence([](TimeProbe& self) -> Sequence {
            self.Mark("parent.begin");
            co_await ChildSequence(self, "child", 0.05f);
            self.Mark("parent.between");
            co_await ChildSequence(self, "second", 0.03f);
            self.Mark("parent.end");
        }(p));
    });
    f.game.Frames(12);
    // At dt 0.01 the first child ends 5 frames after the start. The parent goes on in that same
    // frame and begins the second child, which ends 3 frames later at started + 8. No frame is
    // lost between one child and the next.
    EXPECT_EQ(timeLog, (std::vector<std::string>{
                           RunnerAt("parent.begin", started), RunnerAt("child.begin", started),
                           RunnerAt("child.end", started + 5), RunnerAt("parent.between", started + 5),
                           RunnerAt("second.begin", started + 5), RunnerAt("second.end", started + 8),
                           RunnerAt("parent.end", started + 8)}))
        << "nested sequences, each resuming its parent in the frame it ends";
}

TEST(CoreDelayedCalls, NeverSynchronousAndDueOnTheExpectedFrame) {
    struct DelayCase {
        const char* name;
        double dt;
        float delay;
        uint64_t framesLater;
    };
    const DelayCase cases[] = {
        {"delay 0", 0.01, 0, 1},
        {"delay 0.001 s", 0.01, 0.001f, 1},
        {"delay 0.1 s at dt 0.01", 0.01, 0.1f, 10},
        {"delay 0.1 s at dt 0.05", 0.05, 0.1f, 2},
    };
    for (const DelayCase& c : cases) {
        SchedulerFixture f(c.dt);
        // Starts at 1, so the check for 0 below also fails if the lambda never ran.
        size_t marksInside = 1;
        const uint64_t asked = f.InNextUpdate([&](TimeProbe& p) {
            p.Invoke("Ping", c.delay);
            marksInside = timeLog.size();
        });
        f.game.Frames(static_cast<int>(c.framesLater) + 3);
        EXPECT_EQ(marksInside, 0u) << c.name << ": nothing runs inside Invoke";
        EXPECT_EQ(timeLog, (std::vector<std::string>{RunnerAt("Ping", asked + c.framesLater)})) << c.name;
    }
}

// One frame of 0.1 s is longer than all four delays, so they fall due together. Sorted by delay,
// Tick (0.01) comes first and Pong (0.05) last. The two Pings tie at 0.03, and the runner's comes
// first because it was asked for first, although the calls belong to different components.
TEST(CoreDelayedCalls, CallsDueInOneFrameRunByDueTimeThenByTheOrderTheyWereMade) {
    SchedulerFixture f(0.1);
    const uint64_t asked = f.InNextUpdate([&](TimeProbe& p) {
        p.Invoke("Pong", 0.05f);
        p.Invoke("Ping", 0.03f);
        f.other->Invoke("Tick", 0.01f);
        f.other->Invoke("Ping", 0.03f);
    });
    f.game.Frames(2);
    const std::string frame = "@" + std::to_string(asked + 1);
    EXPECT_EQ(timeLog, (std::vector<std::string>{"Other.Tick" + frame, "Runner.Ping" + frame,
                                                 "Other.Ping" + frame, "Runner.Pong" + frame}))
        << "four calls all due on the next frame";
}

// Delayed calls outlive the deactivation of their object, unlike sequences, which stop with it.
// Destroying the object or cancelling is what drops them.
TEST(CoreDelayedCalls, WhatDropsADelayedCall) {
    struct DropCase {
        const char* name;
        std::function<void(SchedulerFixture&)> after;
        std::vector<std::string> fired;  // without the frame
    };
    const DropCase cases[] = {
        {"nothing", nullptr, {"Ping", "Pong"}},
        {"disabling the component does not",
         [](SchedulerFixture& f) { f.runner->SetEnabled(false); },
         {"Ping", "Pong"}},
        {"deactivating the object does not",
         [](SchedulerFixture& f) { f.runner->Owner().SetActive(false); },
         {"Ping", "Pong"}},
        {"destroying the object drops them",
         [](SchedulerFixture& f) { f.game.World().Destroy(f.runner->Owner()); },
         {}},
        {"CancelInvoke drops only that method",
         [](SchedulerFixture& f) { f.runner->CancelInvoke("Ping"); },
         {"Pong"}},
        {"CancelInvokes drops every one", [](SchedulerFixture& f) { f.runner->CancelInvokes(); }, {}},
    };
    for (const DropCase& c : cases) {
        SchedulerFixture f;
        // At dt 0.01 these are due after 5 and 6 frames, so both are still pending when the action
        // runs after 2 frames.
        f.runner->Invoke("Ping", 0.05f);
        f.runner->Invoke("Pong", 0.06f);
        f.game.Frames(2);
        EXPECT_TRUE(f.runner->IsInvoking("Ping")) << c.name << ": pending before";
        // One row destroys the probe. The Ref then gives null, where the plain pointer in the
        // fixture would dangle, and the check at the end is left out for that row.
        const Ref<TimeProbe> runner(f.runner);
        if (c.after) c.after(f);
        f.game.Frames(10);
        std::vector<std::string> fired;
        for (const std::string& line : timeLog)
            fired.push_back(line.substr(7, line.find('@') - 7));
        EXPECT_EQ(fired, c.fired) << c.name;
        if (TimeProbe* r = runner.Get()) {
            EXPECT_FALSE(r->IsInvoking("Ping")) << c.name << ": nothing pending after";
        }
    }
}

}  // namespace
}  // namespace Engine
