// A shipped level template loaded cold (parsed and instantiated), and the autoplay's speed over the
// first two levels at a 1/60 s step, in simulated seconds per wall-clock second.

#include <benchmark/benchmark.h>

#include "app/AutoplayCommand.h"
#include "bench/support/BenchGame.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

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
BENCHMARK(BM_LevelTemplateColdLoad)->Arg(1)->Arg(5)->Arg(8)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_AutoplayLevels1And2(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    double simulated = 0;
    for (auto _ : state)
        for (int level : {1, 2}) {
            const AutoplayReport r = AutoplayLevel({kAssets}, level, {}, 600);
            if (!r.completed)
                state.SkipWithError(("level " + std::to_string(level) + " did not finish").c_str());
            simulated += r.seconds;
        }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_AutoplayLevels1And2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
