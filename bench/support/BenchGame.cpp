/*
 * Turns stderr logging off before the headless game is built and on again only after it is
 * destroyed, so teardown is quiet too.
 */
#include "bench/support/BenchGame.h"

#include "engine/log/Log.h"

namespace Bench {

BenchGame::BenchGame() {
    Engine::Log::SetStderrEnabled(false);
    game_ = std::make_unique<Platform::HeadlessFrontEnd>(Platform::HeadlessOptions{});
}

BenchGame::~BenchGame() {
    game_.reset();
    Engine::Log::SetStderrEnabled(true);
}

}  // namespace Bench
