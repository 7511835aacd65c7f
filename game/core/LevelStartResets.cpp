#include "game/core/LevelStartResets.h"

#include <algorithm>

namespace Game {

std::vector<LevelStartResets::Reset>& LevelStartResets::List() {
    // Built on first use: registrations run during static initialisation, in any order.
    static std::vector<Reset> resets;
    return resets;
}

void LevelStartResets::Add(Reset reset) {
    std::vector<Reset>& resets = List();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void LevelStartResets::RunAll() {
    for (Reset reset : List())
        reset();
}

}  // namespace Game
