// A press hit test among 1,000 colliders.

#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"

namespace Bench {
namespace {

void BM_PressHitTest(benchmark::State& state) {
    BenchGame bench;
    Engine::World& world = bench.Runtime().GetWorld();
    Engine::SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Engine::Camera>().orthographicSize = 8;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Engine::SceneObject& o = world.CreateObject("Item");
        // Rows of 40, 0.2 apart across and 0.5 up, with depths cycling through 0, 1 and 2: item 41
        // sits at x -3.8, y -5.5, z 2. The boxes are 0.3 wide, so neighbours in a row overlap.
        o.GetTransform().SetPosition({static_cast<float>(i % 40) * 0.2f - 4,
                                      static_cast<float>(i / 40) * 0.5f - 6, static_cast<float>(i % 3)});
        o.GetTransform().SetLocalEulerZ(static_cast<float>(i % 90));
        o.AddComponent<Engine::BoxCollider2D>().size = {0.3f, 0.3f};
    }
    bench.Game().Frames(2);
    Engine::PointerRouter& router = bench.Runtime().Pointer();
    // Converted once, after the camera is set up and two frames have run, so the loop times
    // HitWorld alone, for the same point each pass.
    const Engine::Vector2 screen = bench.Game().ToScreen({0.1f, 0.2f, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(router.HitWorld(screen));
    state.SetLabel(std::to_string(n) + " colliders");
}
BENCHMARK(BM_PressHitTest)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
