// check-levels on large generated templates: N steps, each a group with a tap step that reports one
// part, once with a group of its own per step and once with every step naming one of four shared
// groups (a designer mistake the checker reports once per group). The checker stays linear in the
// size of the template: twice the steps, about twice the time, and memory that does not grow with the
// square of the steps.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/LevelChecker.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/data/Prototype.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Bench {
namespace {

namespace fs = std::filesystem;

std::string GeneratedLevel(int steps, bool shared) {
    using nlohmann::json;
    json tasks = json::array();
    json groups = json::array();
    const int groupCount = shared ? 4 : steps;
    for (int g = 0; g < groupCount; ++g) {
        const std::string id = "tap" + std::to_string(g);
        groups.push_back({{"name", "Step" + std::to_string(g)},
                          {"id", "g" + std::to_string(g)},
                          {"children",
                           {{{"name", "Switch"},
                             {"id", id},
                             {"components",
                              {{{"$type", "BoxCollider2D"}, {"size", {1, 1}}},
                               {{"$type", "PositionHandler"}, {"DistanceOjb", "#" + id}},
                               {{"$type", "TapStep"},
                                {"EventName", "Switch"},
                                {"taskHendler", "#handler"},
                                {"boxCollider2D", "#" + id},
                                {"IstoPlayAtStart", true}}}}}}}});
    }
    for (int s = 0; s < steps; ++s)
        tasks.push_back(
            {{"TaskName", "Tap"}, {"LevelParts", "#g" + std::to_string(s % groupCount)}, {"partsCount", 1}});
    const json level = {
        {"objects",
         {{{"name", "Generated"},
           {"components",
            {{{"$type", "LevelManager"}, {"LevelTimeMint", 5}, {"levelData", {{{"stepTasks", tasks}}}}},
             {{"$type", "TaskHendler"}, {"$id", "handler"}}}},
           {"children", groups}}}}};
    return level.dump();
}

void BM_CheckGeneratedLevel(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const int steps = static_cast<int>(state.range(0));
    const bool shared = state.range(1) != 0;
    const fs::path dir = fs::temp_directory_path() / ("cooking-checker-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Levels");
    std::ofstream(dir / "Levels" / "Level99.json") << GeneratedLevel(steps, shared);
    Engine::RuntimeOptions o;
    o.assetRoots = {dir, fs::path(COOKING_SOURCE_DIR) / "assets"};
    Engine::Runtime runtime(o);
    const Engine::Prototype* level = runtime.Assets().LoadTemplate("Levels/Level99");
    if (!level) {
        state.SkipWithError("the generated level did not load");
        return;
    }
    size_t problems = 0;
    for (auto _ : state)
        problems = LevelChecker(runtime.Assets()).CheckTemplate(*level, "Levels/Level99.json").size();
    state.counters["problems"] = static_cast<double>(problems);
    state.SetLabel(std::to_string(steps) + (shared ? " steps sharing 4 groups" : " steps, a group each"));
    fs::remove_all(dir);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_CheckGeneratedLevel)
    ->Args({800, 0})
    ->Args({1600, 0})
    ->Args({3200, 0})
    ->Args({800, 1})
    ->Args({1600, 1})
    ->Args({3200, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
