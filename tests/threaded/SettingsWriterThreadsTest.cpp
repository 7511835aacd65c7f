// The settings writer's thread against a main thread that keeps saving, reading the store's state and
// flushing, as frames do; and snapshots handed over from several threads at once. Run under
// ThreadSanitizer: every handover and every wait must be ordered by the writer's lock.

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/settings/SettingsWriter.h"
#include "tests/support/TempDirectory.h"

namespace Testing {
namespace {

TEST(SettingsWriterThreads, FramesThatSaveWhileTheWriterWritesEndWithTheNewestStoreOnDisk) {
    TempDirectory dir;
    constexpr int kFrames = 400;
    {
        Engine::Settings settings(dir.Path());
        int flushes = 0;
        for (int frame = 1; frame <= kFrames; ++frame) {
            settings.SetInt("coins", frame);
            settings.SetString("note", std::string(static_cast<size_t>(frame % 50), 'n'));
            EXPECT_TRUE(settings.Save()) << frame;
            // What a frame may ask while the writer works.
            (void)settings.HasUnsavedChanges();
            (void)settings.WriteCount();
            if (frame % 100 == 0) {
                // A pause in the middle of the run: everything so far is on disk afterwards.
                EXPECT_TRUE(settings.Flush()) << frame;
                EXPECT_FALSE(settings.HasUnsavedChanges()) << frame;
                EXPECT_EQ(Engine::Settings(dir.Path()).GetInt("coins"), frame);
                ++flushes;
            }
        }
        settings.SetInt("coins", kFrames + 1);
        settings.Save();
        EXPECT_GE(settings.WriteCount(), flushes);
        EXPECT_LE(settings.WriteCount(), kFrames + 1) << "saves are coalesced, never multiplied";
        // The store goes without a flush: its destruction still waits for the last snapshot.
    }
    EXPECT_EQ(Engine::Settings(dir.Path()).GetInt("coins"), kFrames + 1);
}

TEST(SettingsWriterThreads, SnapshotsFromManyThreadsLeaveOneWholeSnapshotOnDisk) {
    TempDirectory dir;
    const std::filesystem::path file = dir.Path() / "settings.json";
    constexpr int kThreads = 4;
    constexpr int kPerThread = 100;
    auto snapshot = [](int thread, int i) {
        return "{\"coins\": {\"type\": \"int\", \"value\": " + std::to_string(thread * 1000 + i) + "}}\n";
    };
    Engine::SettingsWriter writer(file);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                writer.Hand(snapshot(t, i));
                if (i % 25 == 0) {
                    EXPECT_TRUE(writer.Wait());
                }
                (void)writer.Busy();
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_TRUE(writer.Wait());
    EXPECT_FALSE(writer.Busy());
    EXPECT_FALSE(writer.LastWriteFailed());
    // Each thread's last snapshot was handed over after its others; one of them is the newest.
    const int coins = Engine::Settings(dir.Path()).GetInt("coins", -1);
    EXPECT_EQ(coins % 1000, kPerThread - 1) << coins;
    EXPECT_LT(coins / 1000, kThreads) << coins;
}

}  // namespace
}  // namespace Testing
