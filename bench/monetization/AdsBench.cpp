// The ads at run time, with both networks started through their stand-ins and a banner on screen: the
// cost and the heap allocations of one frame of an otherwise empty scene (the layer's tick, the
// stand-ins' delivery and the banner's refresh timer), and of the readiness checks the game makes before
// offering an advertisement (interstitial pacing with its log line, then the rewarded units of both
// networks).

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "engine/log/Log.h"
#include "engine/runtime/StoredSettings.h"
#include "monetization/Ads/Core/AdsManager.h"
#include "monetization/Sdk/MonetizationInitializeOnLoad.h"
#include "platform/headless/HeadlessFrontEnd.h"

namespace {

using Monetization::Runtime::Ads::AdsManager;

// A headless game past the start-up: the privacy policy accepted earlier, analytics, remote values,
// both ad networks and consent started, every format loaded and the banner shown.
std::unique_ptr<Platform::HeadlessFrontEnd> StartAdsGame() {
    Platform::HeadlessOptions options;
    options.assetRoots = {std::filesystem::path(COOKING_SOURCE_DIR) / "tests" / "data",
                          std::filesystem::path(COOKING_SOURCE_DIR) / "assets"};
    options.frameSeconds = 0.01;
    auto game = std::make_unique<Platform::HeadlessFrontEnd>(options);
    Engine::StoredSettings::SetInt("ZelPrefs_PrivacyPolicy", 1);
    game->Start("CoreEmpty");
    // tests/data turns the automatic start off; the game starts the layer itself.
    Monetization::Runtime::Sdk::MonetizationInitializeOnLoad::Initialize();
    game->Frames(500);
    AdsManager::ShowBanner();
    game->Frames(100);
    return game;
}

bool NetworksStarted() {
    if (AdsManager::adNetworks.size() != 2) return false;
    for (const auto& network : AdsManager::adNetworks)
        if (!network->IsInitialized()) return false;
    return true;
}

void AdsLiveFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    std::unique_ptr<Platform::HeadlessFrontEnd> game = StartAdsGame();
    if (!NetworksStarted()) {
        state.SkipWithError("the ad networks did not start");
    } else {
        // The banner's refresh (every 30 s of the virtual clock) is an outside event that allocates (its
        // revenue records, logs and call records); the quietest second (100 frames) shows what the
        // frames in between allocate.
        uint64_t frames = 0;
        const uint64_t before = Bench::CountingAllocator::Count();
        uint64_t secondStart = before;
        uint64_t quietest = UINT64_MAX;
        for (auto _ : state) {
            game->Frames(1);
            if (++frames % 100 == 0) {
                const uint64_t now = Bench::CountingAllocator::Count();
                quietest = std::min(quietest, now - secondStart);
                secondStart = now;
            }
        }
        state.counters["allocations_per_frame"] =
            static_cast<double>(Bench::CountingAllocator::Count() - before) / static_cast<double>(frames);
        if (quietest != UINT64_MAX)
            state.counters["allocations_in_quietest_second"] = static_cast<double>(quietest);
    }
    game.reset();
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(AdsLiveFrame);

void AdsReadinessChecks(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    std::unique_ptr<Platform::HeadlessFrontEnd> game = StartAdsGame();
    if (!NetworksStarted()) {
        state.SkipWithError("the ad networks did not start");
    } else {
        for (auto _ : state) {
            benchmark::DoNotOptimize(AdsManager::HasInterstitial());
            benchmark::DoNotOptimize(AdsManager::HasRewardedAd());
        }
    }
    game.reset();
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(AdsReadinessChecks);

}  // namespace
