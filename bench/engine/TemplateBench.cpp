// A 200-object template: parsed from JSON into its cached prototype, and instantiated from it.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/data/PrototypeLoader.h"

namespace Bench {
namespace {

// A root with 199 descendants in groups of ten, each with a renderer, a collider and an audio source;
// every tenth one refers back to its group.
std::string TemplateJson(int objects) {
    std::string s = R"({"objects":[{"name":"Root","id":"root","components":[],"children":[)";
    // The root is already counted. A full group takes ten objects, itself and nine items, so 200
    // gives 19 full groups and a last one cut short at eight items.
    int made = 1;
    for (int g = 0; made < objects; ++g) {
        // A comma goes before every group but the first, since JSON allows none after the last;
        // the items below do the same.
        if (g) s += ",";
        s += R"({"name":"Group)" + std::to_string(g) + R"(","id":"g)" + std::to_string(g) +
             R"(","position":[1,2,0],"components":[{"$type":"BoxCollider2D","size":[2,1]}],"children":[)";
        ++made;
        for (int i = 0; i < 9 && made < objects; ++i, ++made) {
            if (i) s += ",";
            // Each item's ScrollView names its own group by id, so every item carries a reference
            // to an object outside itself.
            s +=
                R"({"name":"Item)" + std::to_string(i) + R"(","position":[)" + std::to_string(i) +
                R"(,0.5,0],"scale":0.8,"components":[{"$type":"SpriteRenderer","color":"#ff8040","sortingOrder":)" +
                std::to_string(i) + R"(},{"$type":"BoxCollider2D","size":[1,1],"offset":[0,0.1]},)" +
                R"({"$type":"ScrollView","content":"#g)" + std::to_string(g) + R"("}]})";
        }
        s += "]}";
    }
    s += "]}]}";
    return s;
}

void BM_TemplateParse(benchmark::State& state) {
    BenchGame bench;
    const std::string json = TemplateJson(200);
    for (auto _ : state) {
        // The result goes out of scope within the pass, so letting it go is timed along with the
        // parse; the JSON text is built once, before the loop.
        auto proto = Engine::PrototypeLoader::Load("Bench/Template", "Bench/Template.json", json, true, {});
        benchmark::DoNotOptimize(proto.get());
    }
    state.SetLabel("200 objects, " + std::to_string(json.size() / 1024) + " KiB");
}
BENCHMARK(BM_TemplateParse)->Unit(benchmark::kMicrosecond);

void BM_TemplateInstantiate(benchmark::State& state) {
    BenchGame bench;
    auto proto =
        Engine::PrototypeLoader::Load("Bench/Template", "Bench/Template.json", TemplateJson(200), true, {});
    Engine::World& world = bench.Runtime().GetWorld();
    for (auto _ : state) {
        Engine::SceneObject* root = world.Instantiate(*proto);
        benchmark::DoNotOptimize(root);
        // Clean-up is kept out of the time but has to happen each pass: without it the copies
        // would pile up and later passes would run in an ever larger world.
        state.PauseTiming();
        world.Destroy(*root);
        world.ProcessDestroys();
        state.ResumeTiming();
    }
    state.SetLabel("200 objects, 400 components");
}
BENCHMARK(BM_TemplateInstantiate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
