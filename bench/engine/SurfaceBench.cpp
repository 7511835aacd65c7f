// The scratch mask behind rubbed surfaces: one brush stamp of radius 24 cells on a 512 x 512 mask with
// its share kept up to date, the erased-share query on masks of growing size (it reads a kept count),
// a swipe of the brush across the whole mask in one move, and a frame of a surface rubbed through the
// pointer with the allocations such frames make.

#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "bench/support/CountingAllocator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/surface/EraseProgress.h"
#include "engine/surface/ScratchMask.h"
#include "engine/surface/ScratchSurface.h"

namespace Bench {
namespace {

using Engine::ScratchMask;
using Engine::ScratchMode;
using Engine::Vector2;

void BM_SurfaceStamp(benchmark::State& state) {
    ScratchMask mask;
    mask.Resize(512, 512);
    const float radius = static_cast<float>(state.range(0));
    uint64_t changed = 0;
    int i = 0;
    for (auto _ : state) {
        // Each stamp lands on whole cells: erase on even turns, restore the same disc on odd ones.
        const Vector2 at{40.0f + static_cast<float>((i / 2 * 37) % 430),
                         40.0f + static_cast<float>((i / 2 * 53) % 430)};
        changed += mask.Stamp(at, radius, i % 2 == 0 ? ScratchMode::Erase : ScratchMode::Restore);
        benchmark::DoNotOptimize(mask.ErasedShare());
        ++i;
    }
    state.counters["cells_per_stamp"] =
        static_cast<double>(changed) / static_cast<double>(state.iterations());
    state.SetLabel("512 x 512 mask, radius " + std::to_string(state.range(0)) + " cells");
}
BENCHMARK(BM_SurfaceStamp)->Arg(24)->Unit(benchmark::kNanosecond);

void BM_SurfaceErasedShare(benchmark::State& state) {
    ScratchMask mask;
    const int side = static_cast<int>(state.range(0));
    mask.Resize(side, side);
    mask.Stamp({side / 2.0f, side / 2.0f}, side / 4.0f, ScratchMode::Erase);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mask);
        benchmark::DoNotOptimize(mask.ErasedShare());
    }
    state.SetLabel(std::to_string(side) + " x " + std::to_string(side) + " mask");
}
BENCHMARK(BM_SurfaceErasedShare)->Arg(64)->Arg(512)->Arg(2048)->Unit(benchmark::kNanosecond);

void BM_SurfaceSwipe(benchmark::State& state) {
    ScratchMask mask;
    mask.Resize(512, 512);
    int i = 0;
    for (auto _ : state) {
        // Edge to edge through the middle; alternate modes so every swipe changes its cells.
        const ScratchMode mode = i++ % 2 == 0 ? ScratchMode::Erase : ScratchMode::Restore;
        mask.Stamp({0, 256}, 24, mode);
        benchmark::DoNotOptimize(mask.Stroke({0, 256}, {512, 256}, 24, mode));
    }
    state.SetLabel("512 x 512 mask, radius 24, one move edge to edge (43 stamps)");
}
BENCHMARK(BM_SurfaceSwipe)->Unit(benchmark::kMicrosecond);

void BM_SurfaceRubFrame(benchmark::State& state) {
    BenchGame bench;
    Engine::World& world = bench.Runtime().GetWorld();
    Engine::SceneObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Engine::Camera>();
    // A 4 x 3 unit plate of 128 cells a unit (512 x 384 cells), rubbed with a brush of 24 cells.
    Engine::Sprite picture("Sprites/Dirt");
    picture.pixelSize = {400, 300};
    Engine::SceneObject& dirt = world.CreateObject("Dirt");
    dirt.SetActive(false);
    dirt.AddComponent<Engine::SpriteRenderer>().sprite = &picture;
    auto& surface = dirt.AddComponent<Engine::ScratchSurface>();
    surface.cellsPerUnit = 128;
    surface.brushRadius = 24.0f / 128;
    auto& progress = dirt.AddComponent<Engine::EraseProgress>();
    float last = 0;
    progress.OnProgress.Add([&](float share) { last = share; });
    dirt.SetActive(true);
    Platform::HeadlessFrontEnd& game = bench.Game();
    game.Frames(2);
    game.Press(game.ToScreen({-1.8f, 0, 0}));
    game.Frames(1);
    uint64_t frames = 0;
    const uint64_t allocations = CountingAllocator::Count();
    for (auto _ : state) {
        // Back and forth across the plate, a new band each pass; restore mode on the way back keeps
        // every frame changing cells.
        const float t = static_cast<float>(frames % 120) / 120.0f;
        surface.mode = frames % 240 < 120 ? Engine::ScratchMode::Erase : Engine::ScratchMode::Restore;
        game.Move(game.ToScreen({-1.8f + 3.6f * t, std::sin(static_cast<float>(frames) * 0.05f) * 1.2f, 0}));
        bench.Runtime().Step(1.0 / 60);
        ++frames;
    }
    benchmark::DoNotOptimize(last);
    state.counters["allocs_per_frame"] =
        static_cast<double>(CountingAllocator::Count() - allocations) / static_cast<double>(frames);
    state.SetLabel("512 x 384 cells, brush 24 cells, one stroke a frame");
}
BENCHMARK(BM_SurfaceRubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
