#pragma once
// BenchGame: a headless game for benchmarks, with logging off and settings in memory, holding an empty
// scene that a benchmark fills.

#include <memory>
#include <string>

#include "platform/headless/HeadlessFrontEnd.h"

namespace Bench {

class BenchGame {
public:
    BenchGame();
    ~BenchGame();
    Platform::HeadlessFrontEnd& Game() { return *game_; }
    Engine::Runtime& Runtime() { return game_->GetRuntime(); }

private:
    std::unique_ptr<Platform::HeadlessFrontEnd> game_;
};

}  // namespace Bench
