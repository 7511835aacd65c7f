#include "game/core/LevelProgression.h"

#include "engine/log/Log.h"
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
    // The highest level reached is at least the first: a stored value below 1 (edited by hand, or from
    // a damaged file) would lock every card.
    const int stored = StoredSettings::GetInt(GameConstants::VisibleLevel);
    if (stored >= 1) return stored;
    static int warnedAbout = 1;
    if (stored != warnedAbout) {
        warnedAbout = stored;
        Engine::Log::Warning("the stored \"VisibleLevel\" is {}; the first level stays open", stored);
    }
    return 1;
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
