// The 2D physics on the fixed step: a bowl of falling and settling balls (the olives of a salad, and
// many more), one fixed step with the scene write-back, and the allocations of a running scene.

#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "bench/support/CountingAllocator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsBoxCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"

namespace Bench {
namespace {

void BuildBowl(Engine::World& world, int balls) {
    const auto wall = [&](float x, float y, float w, float h) {
        Engine::SceneObject& o = world.CreateObject("Wall");
        o.GetTransform().SetPosition({x, y, 0});
        o.AddComponent<Engine::PhysicsBoxCollider2D>().size = {w, h};
    };
    wall(0, -0.5f, 8, 1);
    wall(-4, 3, 0.5f, 8);
    wall(4, 3, 0.5f, 8);
    for (int i = 0; i < balls; ++i) {
        Engine::SceneObject& o = world.CreateObject("Ball");
        o.GetTransform().SetPosition(
            {-3.5f + static_cast<float>(i % 20) * 0.35f, 1 + static_cast<float>(i / 20) * 0.4f, 0});
        o.AddComponent<Engine::Rigidbody2D>();
        o.AddComponent<Engine::CircleCollider2D>().radius = 0.17f;
    }
}

// One fixed step of the physics with its scene write-back, while the balls still fall and collide.
void BM_PhysicsStep(benchmark::State& state) {
    BenchGame bench;
    BuildBowl(bench.Runtime().GetWorld(), static_cast<int>(state.range(0)));
    bench.Game().Frames(3);
    Engine::PhysicsSystem2D& physics = bench.Runtime().Physics();
    for (auto _ : state)
        physics.Step(0.02f);
    state.SetLabel(std::to_string(state.range(0)) + " balls");
}
BENCHMARK(BM_PhysicsStep)->Arg(6)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PhysicsFrameAllocations(benchmark::State& state) {
    BenchGame bench;
    BuildBowl(bench.Runtime().GetWorld(), 200);
    bench.Game().Frames(3);
    uint64_t frames = 0;
    const uint64_t before = CountingAllocator::Count();
    for (auto _ : state) {
        bench.Runtime().Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(CountingAllocator::Count() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_PhysicsFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
