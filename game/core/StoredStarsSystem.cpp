#include "game/core/StoredStarsSystem.h"

#include <fmt/format.h>

#include "engine/runtime/StoredSettings.h"

namespace Game {

std::string StoredStarsSystem::KeyOf(int level) {
    return fmt::format("Level_{}_Stars", level);
}

void StoredStarsSystem::SaveStars(int level) {
    // The stored stars are the player's best result for the level: a replay won with fewer stars
    // keeps the earlier record.
    const std::string key = KeyOf(level);
    if (currentStars_ > Engine::StoredSettings::GetInt(key))
        Engine::StoredSettings::SetInt(key, currentStars_);
    Engine::StoredSettings::Save();
}

void StoredStarsSystem::ResetStars(int) {
    // The current play earns nothing; the level's record (0 for a level never won) stays.
    currentStars_ = 0;
}

}  // namespace Game
