// The burger (level 3, template 4): its template loaded cold; the autoplay over the whole level, with
// the time of every frame it plays (the busiest one is the figure to watch: logic and engine, headless);
// and a steady frame of its busiest step, a patty frying (smoke, loading bar, sizzle), with its
// allocations.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/AutoplayCommand.h"
#include "app/Autoplayer.h"
#include "app/GameLevelLoader.h"
#include "bench/support/CountingAllocator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "platform/headless/HeadlessFrontEnd.h"

namespace Bench {
namespace {

const std::filesystem::path kBurgerAssets = std::filesystem::path(COOKING_SOURCE_DIR) / "assets";
constexpr int kBurgerLevel = 3;
constexpr int kFryingStep = 4;

void BM_BurgerTemplateColdLoad(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::RuntimeOptions o;
    o.assetRoots = {kBurgerAssets};
    Engine::Runtime runtime(o);
    runtime.Start("GamePlay");
    for (auto _ : state) {
        runtime.Assets().Clear();  // cold: the template and its sprites and clips are read again
        const Engine::Prototype* level = runtime.Assets().LoadTemplate("Levels/Level4");
        Engine::SceneObject* root = level ? runtime.GetWorld().Instantiate(*level) : nullptr;
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        if (root) runtime.GetWorld().Destroy(*root);
        runtime.GetWorld().ProcessDestroys();
        state.ResumeTiming();
    }
    state.SetLabel("Levels/Level4");
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_BurgerTemplateColdLoad)->Unit(benchmark::kMillisecond);

// The wall-clock time from one frame's start to the next, while a level is being played.
struct FrameClock {
    bool on = false;
    std::chrono::steady_clock::time_point last;
    bool hasLast = false;
    std::vector<double> micros;
};
FrameClock& BurgerFrameClock() {
    static FrameClock clock;
    return clock;
}
[[maybe_unused]] const bool burgerFrameHook = Engine::FrameHooks::AtFrameStart([] {
    FrameClock& c = BurgerFrameClock();
    if (!c.on) return;
    const auto now = std::chrono::steady_clock::now();
    const Game::GameManager* manager = Game::GameManager::Instance().Get();
    // Frames with the level's steps in play only: the scene and template loads are measured on their
    // own, and the win (the stars stored and written to disk) is the game's, not the dish's.
    if (!manager || !manager->levelManager || manager->levelManager->IsCompleted()) {
        c.hasLast = false;
        return;
    }
    if (c.hasLast) c.micros.push_back(std::chrono::duration<double, std::micro>(now - c.last).count());
    c.last = now;
    c.hasLast = true;
});

void BM_BurgerAutoplay(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    FrameClock& clock = BurgerFrameClock();
    clock.micros.clear();
    double simulated = 0;
    int run = 0;
    for (auto _ : state) {
        // The first run pays for what the process does once (memory first touched); the figures are
        // the warm runs'.
        clock.on = run++ > 0;
        clock.hasLast = false;
        const AutoplayReport r = AutoplayLevel({kBurgerAssets}, kBurgerLevel, {}, 600);
        clock.on = false;
        if (!r.completed) state.SkipWithError("the burger did not finish");
        simulated += r.seconds;
    }
    std::vector<double> frames = clock.micros;
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        // The first frames of a step do its set-up (objects shown, sequences and tweens started).
        state.counters["busiest_frame_us"] = frames.back();
        state.counters["p99_frame_us"] = frames[frames.size() * 99 / 100];
        double sum = 0;
        for (double f : frames)
            sum += f;
        state.counters["mean_frame_us"] = sum / static_cast<double>(frames.size());
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_BurgerAutoplay)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_BurgerFryingFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Platform::HeadlessOptions options;
    options.assetRoots = {kBurgerAssets};
    options.frameSeconds = 1.0 / 60;
    Platform::HeadlessFrontEnd game(options);
    std::string problem;
    if (!game.Start() || !LoadGameLevel(game.GetRuntime(), kBurgerLevel, problem) ||
        !Autoplayer(game).PlayUntilStep(kBurgerLevel, kFryingStep).completed) {
        state.SkipWithError(("the frying step was not reached " + problem).c_str());
        return;
    }
    const std::string fry = "Burger/Play/FryThePatties/";
    auto at = [&](const std::string& path) { return game.ScreenOf(*game.Find(fry + path)); };
    game.Seconds(1.2);  // the pan slides in
    game.Tap(at("KnobOff"));
    game.Seconds(1.2);  // the bottle comes in
    game.Drag(at("OilBottle"), at("PanSlot"), 12);
    game.Seconds(4.8);  // the pour, and the tray patty's hop
    game.Drag(at("RawPatty1"), at("PanSlot"), 12);
    game.Seconds(1.5);  // frying: smoke, the loading bar, the oil shrinking, the sizzle
    uint64_t frames = 0;
    const uint64_t before = CountingAllocator::Count();
    for (auto _ : state) {
        game.Frames(1);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(CountingAllocator::Count() - before) / static_cast<double>(frames);
    state.counters["objects"] = static_cast<double>(game.GetRuntime().GetWorld().ObjectCount());
    state.SetLabel("level 3, a patty frying");
    game.GetRuntime().Quit();
    Engine::Log::SetStderrEnabled(true);
}
// 2.5 s of the 4.5 s the patty fries.
BENCHMARK(BM_BurgerFryingFrame)->Iterations(150)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
