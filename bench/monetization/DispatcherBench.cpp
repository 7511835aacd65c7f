// The dispatcher's throughput with one and with eight producer threads (goal: over 5 million actions a
// second drained with one producer; with eight, every action arrives), and the layer's per-frame tick
// when nothing is queued (goal: under 1 microsecond).

#include <atomic>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/StoredSettings.h"
#include "monetization/Sdk/MonetizationComponent.h"
#include "monetization/Sdk/MonetizationInitializeOnLoad.h"
#include "monetization/Utilities/CustomDispatcher.h"
#include "platform/headless/HeadlessFrontEnd.h"

namespace {

using Monetization::Runtime::Utilities::CustomDispatcher;

void DispatcherThroughput(benchmark::State& state) {
    const int producers = static_cast<int>(state.range(0));
    constexpr int kActions = 200000;
    CustomDispatcher dispatcher;
    int64_t total = 0;
    for (auto _ : state) {
        int64_t ran = 0;
        std::atomic<int> running{producers};
        std::vector<std::thread> threads;
        for (int p = 0; p < producers; ++p)
            threads.emplace_back([&] {
                for (int i = 0; i < kActions / producers; ++i)
                    dispatcher.Enqueue([&ran] { ++ran; });
                running.fetch_sub(1);
            });
        while (running.load() > 0 || !dispatcher.IsEmpty())
            dispatcher.Tick();
        for (auto& t : threads)
            t.join();
        dispatcher.Tick();
        if (ran != kActions / producers * producers) state.SkipWithError("actions were lost");
        total += ran;
    }
    state.SetItemsProcessed(total);
}
BENCHMARK(DispatcherThroughput)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

void IdleLayerTick(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Platform::HeadlessOptions options;
    options.assetRoots = {std::filesystem::path(COOKING_SOURCE_DIR) / "tests" / "data",
                          std::filesystem::path(COOKING_SOURCE_DIR) / "assets"};
    options.frameSeconds = 0.01;
    Platform::HeadlessFrontEnd game(options);
    Engine::StoredSettings::SetInt("ZelPrefs_PrivacyPolicy", 1);
    game.Start("CoreEmpty");
    // tests/data turns the automatic start off; the game starts the layer itself.
    Monetization::Runtime::Sdk::MonetizationInitializeOnLoad::Initialize();
    // Past the start-up: analytics, the remote fetch, ads and consent have all been handed on.
    game.Frames(400);
    Monetization::Runtime::Sdk::MonetizationComponent* layer = nullptr;
    game.GetRuntime().GetWorld().ForEach<Monetization::Runtime::Sdk::MonetizationComponent>(
        [&](auto& c) { layer = &c; });
    if (!layer) {
        state.SkipWithError("the layer did not start");
        return;
    }
    for (auto _ : state)
        for (size_t i = 0; i < layer->tickablesCount; ++i)
            layer->tickables[i]->Tick();
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(IdleLayerTick);

}  // namespace
