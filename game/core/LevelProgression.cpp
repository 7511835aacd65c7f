#include "game/core/LevelProgression.h"

#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"

namespace Game {

using Engine::StoredSettings;

int LevelProgression::Level() const {
    return StoredSettings::GetInt(GameConstants::Level);
}
void LevelProgression::SetLevel(int level) {
    StoredSettings::SetInt(GameConstants::Level, level);
}
int LevelProgression::VisibleLevel() const {
    return StoredSettings::GetInt(GameConstants::VisibleLevel);
}
void LevelProgression::SetVisibleLevel(int level) {
    StoredSettings::SetInt(GameConstants::VisibleLevel, level);
}
int LevelProgression::isLevelComplete() const {
    return StoredSettings::GetInt(GameConstants::islevelComplete);
}
void LevelProgression::SetIsLevelComplete(int value) {
    StoredSettings::SetInt(GameConstants::islevelComplete, value);
}

}  // namespace Game
