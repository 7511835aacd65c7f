#include "game/core/StoredStarsSystem.h"

#include <fmt/format.h>

#include "engine/runtime/StoredSettings.h"

namespace Game {

std::string StoredStarsSystem::KeyOf(int level) {
    return fmt::format("Level_{}_Stars", level);
}

void StoredStarsSystem::SaveStars(int level) {
    Engine::StoredSettings::SetInt(KeyOf(level), currentStars_);
    Engine::StoredSettings::Save();
}

void StoredStarsSystem::ResetStars(int level) {
    currentStars_ = 0;
    Engine::StoredSettings::SetInt(KeyOf(level), 0);
    Engine::StoredSettings::Save();
}

}  // namespace Game
