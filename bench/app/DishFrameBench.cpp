// Each of the grilled fish, fried chicken and fries played by the autoplay through the pointer, with
// every frame of the level's play timed from one frame's start to the next (logic and engine,
// headless; the frames that load the level and the win panel are not play): the busiest frame (the
// least of each run's busiest, so that a run the machine interrupted does not count), the 99th
// percentile and the mean, and the simulated seconds played per wall-clock second.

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

struct DishFrameStart {
    DishClock::time_point at;
    bool playing = false;  // a level is in and not yet won
};

// The frame starts of the running autoplay; the hook stays registered for the program's life.
std::vector<DishFrameStart>& DishFrameStarts() {
    static std::vector<DishFrameStart> starts;
    return starts;
}
const bool kDishFrameHook = Engine::FrameHooks::AtFrameStart([] {
    auto& starts = DishFrameStarts();
    if (starts.capacity() == starts.size()) return;
    const Game::GameManager* manager = Game::GameManager::Instance().Get();
    const Game::LevelManager* level = manager ? manager->levelManager.Get() : nullptr;
    starts.push_back({DishClock::now(), level && !level->IsCompleted()});
});

void BM_DishAutoplayFrames(benchmark::State& state) {
    (void)kDishFrameHook;
    Engine::Log::SetStderrEnabled(false);
    const int level = static_cast<int>(state.range(0));
    std::vector<double> frameMicros;
    double simulated = 0, busiest = 0;
    for (auto _ : state) {
        auto& starts = DishFrameStarts();
        starts.clear();
        starts.reserve(1 << 16);
        const AutoplayReport r =
            AutoplayLevel({std::filesystem::path(COOKING_SOURCE_DIR) / "assets"}, level, {}, 600);
        if (!r.completed) state.SkipWithError(("level " + std::to_string(level) + " did not finish").c_str());
        simulated += r.seconds;
        // A frame is play when it starts and ends with the level in; the first two after the level came
        // in still start its objects.
        double runBusiest = 0;
        for (size_t i = 3; i < starts.size(); ++i) {
            if (!starts[i - 3].playing || !starts[i - 1].playing || !starts[i].playing) continue;
            const double us =
                std::chrono::duration<double, std::micro>(starts[i].at - starts[i - 1].at).count();
            frameMicros.push_back(us);
            runBusiest = std::max(runBusiest, us);
        }
        busiest = busiest == 0 ? runBusiest : std::min(busiest, runBusiest);
    }
    if (!frameMicros.empty()) {
        std::vector<double> sorted = frameMicros;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double f : sorted)
            sum += f;
        state.counters["busiest_us"] = busiest;
        state.counters["frames"] =
            static_cast<double>(sorted.size() / static_cast<size_t>(state.iterations()));
        state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
        state.counters["mean_us"] = sum / static_cast<double>(sorted.size());
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.SetLabel("level " + std::to_string(level));
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_DishAutoplayFrames)->Arg(7)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
