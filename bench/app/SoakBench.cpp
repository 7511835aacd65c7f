// Endless play in one process: levels 1 and 2 autoplayed again and again, each from a fresh start of
// the game, with the resident memory of the process before and after. Whatever a run records (sounds
// played, events sent, calls made) must keep only its latest entries, so the memory stays flat.

#include <fstream>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/AutoplayCommand.h"
#include "engine/log/Log.h"

namespace Bench {
namespace {

double ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

bool PlayRound(const std::filesystem::path& assets) {
    for (int level : {1, 2})
        if (!AutoplayLevel({assets}, level, {}, 600).completed) return false;
    return true;
}

void BM_SoakAutoplayRounds(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const std::filesystem::path assets = std::filesystem::path(COOKING_SOURCE_DIR) / "assets";
    // Warm-up: caches, pools and the handle table reach their working size.
    for (int i = 0; i < 3; ++i)
        PlayRound(assets);
    const double start = ResidentKilobytes();
    int64_t rounds = 0;
    for (auto _ : state) {
        if (!PlayRound(assets)) state.SkipWithError("a level did not finish");
        ++rounds;
    }
    const double end = ResidentKilobytes();
    state.counters["rss_start_kb"] = start;
    state.counters["rss_end_kb"] = end;
    state.counters["kb_per_round"] = (end - start) / static_cast<double>(rounds);
    state.SetLabel("levels 1 and 2, each from a fresh start of the game, in one process");
    Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_SoakAutoplayRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
