// A play recorded by mouse in the window, replayed headless: simulated seconds per wall-clock second
// (goal: at least the autoplay's speed, over 1,000), and the file's size per minute of play.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/CommonOptions.h"
#include "app/ReplaySetup.h"
#include "app/SimulationProfile.h"
#include "engine/log/Log.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/replay/HeadlessReplayTarget.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayPlayer.h"

namespace Bench {
namespace {

// Each timed pass prepares the recording's setup, builds and starts a new game, plays the
// recording through and quits, so the rate includes start-up and not only the frames. The argument
// indexes names, so it must stay within 0 to 2.
void BM_ReplayHeadless(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const char* names[] = {"Win", "ExtraTime", "Settings"};
    const std::filesystem::path file = std::filesystem::path(COOKING_SOURCE_DIR) / "tests" / "data" /
                                       "Replays" / (std::string(names[state.range(0)]) + ".jsonl");
    Platform::ReplayFile replay;
    std::string problem;
    if (!replay.Read(file, problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const std::vector<std::filesystem::path> shipped = {std::filesystem::path(COOKING_SOURCE_DIR) / "assets"};
    double simulated = 0;
    bool matched = true;
    for (auto _ : state) {
        // Declared before the game and so destroyed after it: the game is given this object's
        // asset roots and data directory.
        ReplaySetup setup;
        SimulationProfile profile;
        if (!setup.Prepare(replay, {}, shipped, profile, problem)) {
            state.SkipWithError(problem.c_str());
            return;
        }
        Platform::HeadlessOptions ho;
        ho.assetRoots = setup.AssetRoots();
        ho.dataDirectory = setup.DataDirectory();
        ho.seed = replay.seed;
        Platform::HeadlessFrontEnd game(ho);
        // The profile passed to Prepare goes to the device before Start, so the scene already
        // starts with it.
        profile.ApplyTo(game.Device());
        game.Start(replay.scene);
        Platform::HeadlessReplayTarget target(game);
        const Platform::ReplayOutcome outcome = Platform::ReplayPlayer(replay, target).Play();
        // One mismatch sticks through later passes and fails the benchmark after the loop, since
        // the speed of a replay that went another way means nothing.
        matched = matched && outcome.Matches();
        simulated += outcome.seconds;
        game.GetRuntime().Quit();
    }
    if (!matched) state.SkipWithError("the replay did not match its recording");
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    // Frames at 60 a second, then seconds to minutes: 7,200 frames are 2 minutes, so a 100 KiB
    // file gives 50.
    const double minutes = static_cast<double>(replay.frames) / 60.0 / 60.0;
    state.counters["kb_per_minute"] =
        static_cast<double>(std::filesystem::file_size(file)) / 1024.0 / minutes;
    state.SetLabel(names[state.range(0)]);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_ReplayHeadless)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
