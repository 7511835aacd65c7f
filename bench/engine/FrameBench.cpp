// One frame of a scene with 1,000 objects running a per-frame callback and 1,000 running tweens, and
// the allocations such a frame makes once it runs.

#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "bench/support/CountingAllocator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace Bench {

// A script that does a little work every frame.
class BenchSpinner : public Engine::Component {
    ENGINE_COMPONENT(BenchSpinner, Engine::Component)

    float angle = 0;
    void OnUpdate() override {
        // A fixed 1.44 degrees a call, whatever the frame's length. About 250 calls make a full
        // turn, and as a step is far below 360, one subtraction is enough to wrap.
        angle += 90.0f * 0.016f;
        if (angle > 360) angle -= 360;
    }
};
ENGINE_REGISTER(BenchSpinner)

namespace {

void BuildScene(Engine::World& world, int scripted, int tweened) {
    for (int i = 0; i < scripted; ++i) {
        Engine::SceneObject& o = world.CreateObject("Scripted");
        o.AddComponent<BenchSpinner>();
    }
    for (int i = 0; i < tweened; ++i) {
        Engine::SceneObject& o = world.CreateObject("Tweened");
        // Durations run from 1.0 to 1.6 s by index, so the tweens do not all turn back on the same
        // frame: object 13 moves to x 3 in 1.6 s. The endless Yoyo loop keeps them running however
        // many frames the benchmark takes.
        Engine::Tween::LocalMove(o.GetTransform(), {static_cast<float>(i % 10), 3, 0},
                                 1.0f + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void BM_FrameScriptsAndTweens(benchmark::State& state) {
    BenchGame bench;
    const int n = static_cast<int>(state.range(0));
    BuildScene(bench.Runtime().GetWorld(), n, n);
    bench.Game().Frames(3);  // starts done, lists built
    for (auto _ : state)
        bench.Runtime().Step(1.0 / 60);
    state.SetLabel(std::to_string(n) + " scripted + " + std::to_string(n) + " tweened objects");
}
BENCHMARK(BM_FrameScriptsAndTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameAllocations(benchmark::State& state) {
    BenchGame bench;
    BuildScene(bench.Runtime().GetWorld(), 1000, 1000);
    bench.Game().Frames(3);
    uint64_t frames = 0;
    // Read after the scene is built and has run three frames, so those allocations stay out of the
    // figure. The difference is spread over the frames stepped: 500 allocations in 250 frames
    // would report 2.
    const uint64_t before = CountingAllocator::Count();
    for (auto _ : state) {
        bench.Runtime().Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(CountingAllocator::Count() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
