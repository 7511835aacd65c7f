// The dispatcher with producers on eight threads while the main thread runs frames: nothing is lost,
// nothing runs twice, each producer's actions keep their order, and work an action queues runs in the
// same drain. Run under ThreadSanitizer.

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "monetization/Utilities/ThreadDispatcher.h"
#include "tests/monetization/LayerGame.h"

namespace Testing {
namespace {

using Monetization::Runtime::Utilities::ThreadDispatcher;

TEST(DispatcherThreads, EightProducersLoseNothingAndRunNothingTwice) {
    constexpr int kProducers = 8;
    constexpr int kPerProducer = 5000;
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    g.game->Frames(1);
    // Written only on the main thread, by the actions.
    std::vector<std::vector<int>> seen(kProducers);
    int sameDrainMisses = 0;
    std::atomic<int> running{kProducers};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&, p] {
            for (int i = 0; i < kPerProducer; ++i)
                ThreadDispatcher::Enqueue([&, p, i] {
                    seen[p].push_back(i);
                    if (i % 1000 != 0) return;
                    // Queued from inside the drain: must run before this frame's drain ends.
                    const uint64_t frame = Engine::Time::FrameCount();
                    ThreadDispatcher::Enqueue(
                        [&, frame] { sameDrainMisses += Engine::Time::FrameCount() != frame; });
                });
            running.fetch_sub(1);
        });
    int frames = 0;
    while ((running.load() > 0 || !ThreadDispatcher::Dispatcher().IsEmpty()) && frames < 1000000) {
        g.game->Frames(1);
        ++frames;
    }
    for (auto& t : producers)
        t.join();
    g.game->Frames(1);
    for (int p = 0; p < kProducers; ++p) {
        ASSERT_EQ(seen[p].size(), static_cast<size_t>(kPerProducer)) << "producer " << p;
        bool ordered = true;
        for (int i = 0; i < kPerProducer; ++i)
            ordered = ordered && seen[p][i] == i;
        EXPECT_TRUE(ordered) << "producer " << p << ": in the order enqueued, each once";
    }
    EXPECT_EQ(sameDrainMisses, 0);
}

TEST(DispatcherThreads, AnActionMayWaitForAThreadThatEnqueues) {
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}});
    g.game->Frames(1);
    bool inner = false;
    ThreadDispatcher::Enqueue([&] {
        // The drain holds no lock while an action runs, so this thread's Enqueue goes through.
        std::thread helper([&] { ThreadDispatcher::Enqueue([&] { inner = true; }); });
        helper.join();
    });
    g.game->Frames(1);
    EXPECT_TRUE(inner) << "queued during the drain, run in the same drain";
}

TEST(DispatcherThreads, FreeRunningStandInsDeliverOnTheirWorkerDuringTheStartUp) {
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}, .world = [](Platform::Sdk::SimulationSettings& s) {
                     s.freeRunning = true;
                     s.attributionDelay = 0.2;
                     Monetization::Runtime::Bridge::AdjustAttribution organic;
                     organic.network = "Organic";
                     s.attribution = organic;
                 }});
    // The worker delivers on its own schedule: frames go on until it has (bounded by count, not time).
    auto delivered = [&] { return g.Sdks().appMetrica.calls.Contains("reportExternalAttribution Adjust"); };
    for (int i = 0; i < 1000000 && !delivered(); ++i)
        g.game->Frames(1);
    EXPECT_TRUE(delivered());
    g.RunSeconds(1);
    EXPECT_TRUE(g.Sdks().firebaseAnalytics.CollectionEnabled()) << "main-thread continuations still arrive";
}

}  // namespace
}  // namespace Testing
