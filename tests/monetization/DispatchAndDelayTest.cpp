// The dispatcher and the delayed-action list, ticked by the persistent component through real frames.

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "monetization/Utilities/DelayedActionManager.h"
#include "monetization/Utilities/ThreadDispatcher.h"
#include "tests/monetization/LayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Monetization::Runtime::Utilities::DelayedActionManager;
using Monetization::Runtime::Utilities::ThreadDispatcher;

// Each test starts a LayerGame, queues callbacks and steps frames by hand to see in which frame,
// or after how much unscaled time, they run. The callbacks write to locals by reference, so those
// locals must outlive the frames that run them. The time scale is reached through static calls, so
// the test that changes it sets it back to 1.
TEST(Dispatcher, AFailingActionIsReportedByTheLogSwitchAndTheOthersRun) {
    struct Case {
        int useLogs;
        bool wantLogged;
    };
    // UseLogs picks one of two outlets for the exception: at 1 it is in the log and not in the
    // appMetrica calls, at 0 the other way round.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        LogCapture log;
        LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}, {"UseLogs", c.useLogs}}});
        g.game->Frames(1);
        std::vector<int> ran;
        std::thread producer([&] {
            ThreadDispatcher::Enqueue([&] { ran.push_back(1); });
            ThreadDispatcher::Enqueue([] { throw std::runtime_error("boom"); });
            ThreadDispatcher::Enqueue([&] { ran.push_back(3); });
        });
        // Joining first means all three actions are queued, in order, before the frame that is to
        // run them.
        producer.join();
        EXPECT_TRUE(ran.empty()) << "UseLogs " << c.useLogs << ": nothing runs before the next frame";
        g.game->Frames(1);
        EXPECT_EQ(ran, (std::vector<int>{1, 3})) << "UseLogs " << c.useLogs;
        EXPECT_EQ(log.Contains("[Dispatcher] Exception > Message : boom, StackTrace : "), c.wantLogged)
            << "UseLogs " << c.useLogs;
        EXPECT_EQ(g.Sdks().appMetrica.calls.Contains("reportUnhandledException boom"), !c.wantLogged)
            << "UseLogs " << c.useLogs;
    }
}

TEST(Dispatcher, WorkQueuedByAnActionRunsInTheSameFrame) {
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    g.game->Frames(1);
    std::vector<uint64_t> frames;
    ThreadDispatcher::Enqueue([&] {
        frames.push_back(Engine::Time::FrameCount());
        ThreadDispatcher::Enqueue([&] { frames.push_back(Engine::Time::FrameCount()); });
    });
    // This single frame has to run both actions, so the queue must be drained until empty, not
    // just for the entries present at its start.
    g.game->Frames(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_TRUE(ThreadDispatcher::Dispatcher().IsEmpty());
}

TEST(DelayedActions, DelaysCountInTheirOwnClockAndDueActionsRunInOrder) {
    struct Case {
        const char* name;
        bool ignoreTimeScale;
        float timeScale;
        double wantRunAfter;  // unscaled seconds; negative: not within 3 s
    };
    for (const Case c :
         {Case{"unscaled while frozen", true, 0, 1.0}, Case{"scaled while frozen", false, 0, -1},
          Case{"scaled at half speed", false, 0.5f, 2.0}}) {
        LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
        g.game->Frames(1);
        Engine::Time::SetTimeScale(c.timeScale);
        bool ran = false;
        // Taken right before the add, so the difference below holds only the delay and not the
        // setup frame.
        const double added = Engine::Time::UnscaledTime();
        DelayedActionManager::Add([&] { ran = true; }, 1.0f, c.ignoreTimeScale);
        // RunUntil counts unscaled time, so it ends even at time scale 0, with -1 if the action
        // has not run. A scaled delay of 1 s at half speed needs 1 / 0.5 = 2 s here.
        const double at = g.RunUntil([&] { return ran; }, 3);
        Engine::Time::SetTimeScale(1);
        if (c.wantRunAfter < 0) {
            EXPECT_LT(at, 0) << c.name;
        } else {
            // The tolerance is two steps of 0.01 s.
            EXPECT_NEAR(at - added, c.wantRunAfter, 0.02) << c.name;
        }
    }
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    g.game->Frames(1);
    std::vector<int> order;
    // The longer delay is added first, so running in order of adding would give 2 before 1 and
    // fail.
    DelayedActionManager::Add([&] { order.push_back(2); }, 2, true);
    DelayedActionManager::Add([&] { order.push_back(1); }, 1, true);
    g.RunSeconds(1.5);
    EXPECT_EQ(order, std::vector<int>{1}) << "the shorter delay first";
    g.RunSeconds(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(DelayedActions, AFailingActionIsReportedAndOneAddedDuringTheWalkWaitsForTheNextFrame) {
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}, {"UseLogs", 1}}});
    LogCapture log;
    g.game->Frames(1);
    std::vector<uint64_t> frames;
    DelayedActionManager::Add([] { throw std::runtime_error("late boom"); }, 0, true);
    DelayedActionManager::Add(
        [&] {
            frames.push_back(Engine::Time::FrameCount());
            // With delay 0 this is due as soon as it is added, yet it must not join the walk that
            // is running.
            DelayedActionManager::Add([&] { frames.push_back(Engine::Time::FrameCount()); }, 0, true);
        },
        0, true);
    // The first frame runs the throwing action and the one after it, the second runs the nested
    // one.
    g.game->Frames(2);
    EXPECT_TRUE(log.Contains("[Dispatcher] Exception > Message : late boom"))
        << "caught, not out of the frame";
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

}  // namespace
}  // namespace Testing
