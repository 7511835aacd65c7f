// One frame of the play scene with level 1 running, quiet and with the emoji and star effects kept
// going (a new emoji as soon as the last has gone, a new burst as soon as the last is over), and the
// allocations such frames make. No one touches the screen, so the step guide's gesture cue animates
// throughout.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/VFXControler.h"

namespace Bench {
namespace {

void BM_LevelFrame(benchmark::State& state) {
    const bool effects = state.range(0) != 0;
    Engine::Log::SetStderrEnabled(false);
    Engine::RuntimeOptions o;
    o.assetRoots = {std::filesystem::path(COOKING_SOURCE_DIR) / "assets"};
    Engine::Runtime runtime(o);
    Engine::StoredSettings::SetInt(Game::GameConstants::Level, 1);
    Engine::StoredSettings::SetInt(Game::GameConstants::VisibleLevel, 1);
    runtime.Start("GamePlay");
    runtime.RunFrames(120, 1.0 / 60);  // the level is in and its first step started
    Engine::World& world = runtime.GetWorld();
    Game::VFXControler* vfx = nullptr;
    world.ForEach<Game::VFXControler>([&](Game::VFXControler& v) { vfx = &v; });
    if (!vfx) {
        state.SkipWithError("the play scene has no VFXControler");
        return;
    }
    uint64_t frames = 0;
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    const uint64_t allocations = CountingAllocator::Count();
    for (auto _ : state) {
        if (effects) {
            if (!vfx->tempEmojyHolder) vfx->ShowRandomEmojys();
            if (!vfx->StarsEffect[0]->IsPlaying() && !vfx->StarsEffect[1]->IsPlaying())
                vfx->PlayStarParticles();
        }
        runtime.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(CountingAllocator::Count() - allocations) / static_cast<double>(frames);
    state.SetLabel(effects ? "level 1, emoji and star bursts running" : "level 1, no effects");
    Engine::Log::SetStderrEnabled(true);
}
// 100 s of game time: well inside the level's countdown, so the level plays throughout.
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(1)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
