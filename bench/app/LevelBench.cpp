// A shipped level template loaded cold (parsed and instantiated), the autoplay's speed over the first
// two levels and over levels 4 to 6 at a 1/60 s step, in simulated seconds per wall-clock second, and
// the longest frames of a level win with the settings kept on a real disk (the win saves the stars).

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/AutoplayCommand.h"
#include "app/Autoplayer.h"
#include "bench/support/BenchGame.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/settings/Settings.h"
#include "platform/headless/HeadlessFrontEnd.h"

namespace Bench {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(COOKING_SOURCE_DIR) / "assets";

void BM_LevelTemplateColdLoad(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::RuntimeOptions o;
    o.assetRoots = {kAssets};
    Engine::Runtime runtime(o);
    runtime.Start("GamePlay");
    const std::string path = "Levels/Level" + std::to_string(state.range(0));
    for (auto _ : state) {
        runtime.Assets().Clear();  // cold: the template and its sprites and clips are read again
        const Engine::Prototype* level = runtime.Assets().LoadTemplate(path);
        Engine::SceneObject* root = level ? runtime.GetWorld().Instantiate(*level) : nullptr;
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        if (root) runtime.GetWorld().Destroy(*root);
        runtime.GetWorld().ProcessDestroys();
        state.ResumeTiming();
    }
    state.SetLabel(path);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LevelTemplateColdLoad)
    ->Arg(1)
    ->Arg(5)
    ->Arg(3)
    ->Arg(6)
    ->Arg(7)
    ->Arg(8)
    ->Arg(9)
    ->Arg(10)
    ->DenseRange(16, 20)
    ->Arg(21)
    ->Arg(22)
    ->Arg(23)
    ->Arg(24)
    ->Arg(25)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// Consecutive levels (the first and last are the arguments), each from a fresh start: the apple pie and
// the boba tea, the cake to the coffee, the grilled fish to the fries, the hot pot to the lobster, the
// lunch box to the pizza, the popcorn and the salad, the sandwich to the takoyaki.
void BM_AutoplayLevels(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    double simulated = 0;
    for (auto _ : state)
        for (int level = static_cast<int>(state.range(0)); level <= state.range(1); ++level) {
            const AutoplayReport r = AutoplayLevel({kAssets}, level, {}, 600);
            if (!r.completed)
                state.SkipWithError(("level " + std::to_string(level) + " did not finish").c_str());
            simulated += r.seconds;
        }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_AutoplayLevels)
    ->Args({1, 2})
    ->Args({4, 6})
    ->Args({7, 9})
    ->Args({10, 14})
    ->Args({15, 19})
    ->Args({20, 21})
    ->Args({22, 25})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelTemplateColdLoad)->DenseRange(11, 15)->Unit(benchmark::kMillisecond);

// Wall time between frame starts, i.e. each frame's own work (the autoplay's pointer work between two
// frames is a few microseconds). The win is the frame after which the level's stars are stored.
class WinFrameClock {
public:
    using Clock = std::chrono::steady_clock;
    explicit WinFrameClock(std::string starsKey) : starsKey_(std::move(starsKey)) {}
    void Tick() {
        const Clock::time_point now = Clock::now();
        if (started_) {
            const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
            longest = std::max(longest, ms);
            if (winSeen_ && framesSinceWin_ < kWinFrames) {
                winLongest = std::max(winLongest, ms);
                ++framesSinceWin_;
            }
            if (!winSeen_ && Engine::Runtime::Current().GetSettings().HasKey(starsKey_)) {
                winSeen_ = true;
                winFrame = winLongest = ms;
            }
        }
        started_ = true;
        last_ = Clock::now();
    }
    bool WinSeen() const { return winSeen_; }
    // The win frame and the win panel's entrance that follows (3 s at 60 frames a second).
    static constexpr int kWinFrames = 180;
    double longest = 0, winFrame = 0, winLongest = 0;

private:
    std::string starsKey_;
    bool started_ = false, winSeen_ = false;
    int framesSinceWin_ = 0;
    Clock::time_point last_;
};

WinFrameClock* winFrameClock = nullptr;
const bool winFrameClockHooked = Engine::FrameHooks::AtFrameStart([] {
    if (winFrameClock) winFrameClock->Tick();
});

void BM_LevelWinLongestFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    std::vector<double> win, winLongest, longest;
    for (auto _ : state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "cooking-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            state.SkipWithError("cannot make a data directory");
            break;
        }
        const std::filesystem::path data = pattern;
        {
            Engine::Settings preset(data);
            preset.SetInt("Level", 1);
            preset.SetInt("VisibleLevel", 1);
            preset.Flush();
        }
        {
            Platform::HeadlessOptions o;
            o.assetRoots = {kAssets};
            o.dataDirectory = data;
            Platform::HeadlessFrontEnd game(o);
            WinFrameClock clock("Level_1_Stars");
            winFrameClock = &clock;
            game.Start();
            const AutoplayReport r = Autoplayer(game).PlayLevel(1);
            game.Seconds(3);
            winFrameClock = nullptr;
            if (!r.completed || !clock.WinSeen()) {
                state.SkipWithError("level 1 was not won");
                break;
            }
            win.push_back(clock.winFrame);
            winLongest.push_back(clock.winLongest);
            longest.push_back(clock.longest);
        }
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto highest = [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    };
    state.counters["win_frame_ms_median"] = median(win);
    state.counters["win_frame_ms_max"] = highest(win);
    state.counters["win_3s_longest_ms_median"] = median(winLongest);
    state.counters["win_3s_longest_ms_max"] = highest(winLongest);
    state.counters["level_longest_ms_median"] = median(longest);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LevelWinLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace Bench
