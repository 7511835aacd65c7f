// Drawing one frame of a shipped level with its real pictures at 720 x 1280, with SDL's software
// renderer (the screenshot path, the same Renderer as the window): level 1 at a step, reached by the
// autoplay, with its kitchen, its tools, the play screen's UI and the ads overlay as a player sees it.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Autoplayer.h"
#include "app/GameLevelLoader.h"
#include "bench/support/CountingAllocator.h"
#include "engine/log/Log.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/headless/HeadlessFrontEnd.h"

namespace Bench {
namespace {

void BM_RenderShippedLevelFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Platform::HeadlessOptions options;
    options.assetRoots = {std::filesystem::path(COOKING_SOURCE_DIR) / "assets"};
    Platform::HeadlessFrontEnd game(options);
    std::string problem;
    const int level = 1;
    const int step = static_cast<int>(state.range(0));
    if (!game.Start() || !LoadGameLevel(game.GetRuntime(), level, problem) ||
        !Autoplayer(game).PlayUntilStep(level, step).completed) {
        state.SkipWithError(("level 1 step " + std::to_string(step) + " not reached " + problem).c_str());
        return;
    }
    game.Seconds(1);  // the step has come in and stands still
    auto picture = Platform::OffscreenRenderer::Create(720, 1280, {}, problem);
    if (!picture) {
        state.SkipWithError(problem.c_str());
        return;
    }
    picture->Draw(game.GetRuntime());  // pictures read and textures made
    uint64_t frames = 0;
    const uint64_t before = CountingAllocator::Count();
    for (auto _ : state) {
        picture->Draw(game.GetRuntime());
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(CountingAllocator::Count() - before) / static_cast<double>(frames);
    state.SetLabel(std::string(picture->GetRenderer().BackendName()) + " renderer, level 1, step " +
                   std::to_string(step));
    game.GetRuntime().Quit();
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_RenderShippedLevelFrame)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
