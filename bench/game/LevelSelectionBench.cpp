// One frame of the level selection while its list coasts (flicked again whenever it has come to rest),
// and the allocations such frames make.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameConstants.h"
#include "game/presentation/LoadingSplash.h"

namespace Bench {
namespace {

void BM_LevelSelectionCoasting(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::RuntimeOptions o;
    o.assetRoots = {std::filesystem::path(COOKING_SOURCE_DIR) / "assets"};
    Engine::Runtime runtime(o);
    Engine::StoredSettings::SetInt(Game::GameConstants::Level, 1);
    Engine::StoredSettings::SetInt(Game::GameConstants::VisibleLevel, 25);
    Game::LoadingSplash::isFromSplash = true;  // the play scene opens on the level selection
    runtime.Start("GamePlay");
    runtime.RunFrames(120, 1.0 / 60);
    Game::LoadingSplash::isFromSplash = false;
    Engine::ScrollView* list = nullptr;
    runtime.GetWorld().ForEach<Engine::ScrollView>([&](Engine::ScrollView& v) { list = &v; });
    if (!list) {
        state.SkipWithError("the play scene has no scroll view");
        return;
    }
    float direction = 1;
    uint64_t frames = 0;
    const uint64_t allocations = CountingAllocator::Count();
    for (auto _ : state) {
        if (!list->IsMoving()) {
            // A flick one way, then the other, so the list also runs into its soft ends.
            list->BeginDrag();
            for (int i = 0; i < 4; ++i)
                list->Drag({0, 60 * direction}, 1.0f / 60);
            list->EndDrag();
            direction = -direction;
        }
        runtime.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(CountingAllocator::Count() - allocations) / static_cast<double>(frames);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LevelSelectionCoasting)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
