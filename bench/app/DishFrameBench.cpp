// The busiest frames of each dish, headless: each level autoplayed from a
// fresh start, every frame from its first step to its win timed at the frame's start (so a frame's
// time also holds the little the autoplay does between frames). The runs are deterministic, frame for
// frame, so each frame's time is its fastest over the runs: what the frame costs, without the
// machine's other load. Reports the slowest frame, the 99th percentile and the median, in
// microseconds of game logic and engine work (no drawing).

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/AutoplayCommand.h"
#include "engine/core/FrameHooks.h"
#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"

namespace Bench {
namespace {

using DishClock = std::chrono::steady_clock;

// Frame starts while a level plays (not before its first step, not after its win).
std::vector<DishClock::time_point>* dishFrameStarts = nullptr;

bool InstallDishFrameTimer() {
    return Engine::FrameHooks::AtFrameStart([] {
        if (!dishFrameStarts) return;
        const auto now = DishClock::now();
        Game::GameManager* manager = Game::GameManager::Instance().Get();
        Game::LevelManager* level = manager ? manager->levelManager.Get() : nullptr;
        if (level && !level->IsCompleted()) dishFrameStarts->push_back(now);
    });
}

void BM_DishBusiestFrame(benchmark::State& state) {
    static const bool installed = InstallDishFrameTimer();
    (void)installed;
    Engine::Log::SetStderrEnabled(false);
    const auto assets = std::filesystem::path(COOKING_SOURCE_DIR) / "assets";
    const int level = static_cast<int>(state.range(0));
    std::vector<double> frameMicros;  // per frame, its fastest run
    double simulated = 0;
    const auto began = DishClock::now();
    std::vector<DishClock::time_point> starts;
    starts.reserve(1 << 16);
    for (auto _ : state) {
        starts.clear();
        dishFrameStarts = &starts;
        const AutoplayReport r = AutoplayLevel({assets}, level, {}, 600);
        dishFrameStarts = nullptr;
        simulated += r.seconds;
        if (!r.completed) {
            state.SkipWithError("the level did not finish");
            break;
        }
        if (frameMicros.empty()) frameMicros.assign(starts.size() - 1, 1e12);
        if (frameMicros.size() != starts.size() - 1) {
            state.SkipWithError("the runs differ in their frames");
            break;
        }
        for (size_t i = 1; i < starts.size(); ++i)
            frameMicros[i - 1] =
                std::min(frameMicros[i - 1],
                         std::chrono::duration<double, std::micro>(starts[i] - starts[i - 1]).count());
    }
    if (frameMicros.empty()) return;
    std::sort(frameMicros.begin(), frameMicros.end());
    state.counters["frames"] = static_cast<double>(frameMicros.size());
    state.counters["max_us"] = frameMicros.back();
    state.counters["p99_us"] = frameMicros[frameMicros.size() * 99 / 100];
    state.counters["median_us"] = frameMicros[frameMicros.size() / 2];
    state.counters["simulated_s_per_s"] =
        simulated / std::chrono::duration<double>(DishClock::now() - began).count();
    state.SetLabel("level " + std::to_string(level));
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_DishBusiestFrame)
    ->DenseRange(3, 9)
    ->DenseRange(15, 19)
    ->Arg(20)
    ->Arg(21)
    ->DenseRange(22, 25)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
// The hot pot, the rolled ice cream, the crab, the corn sticks and the lobster.
BENCHMARK(BM_DishBusiestFrame)->DenseRange(10, 14)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
