/*
 * Writes the level counters to the settings, asks for the play scene and steps the runtime until
 * the level has arrived. The counters must be stored before the scene loads, because the scene
 * starts the level they name.
 */
#include "app/GameLevelLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/settings/Settings.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/presentation/LoadingSplash.h"

bool LoadGameLevel(Engine::Runtime& runtime, int level, std::string& problem) {
    if (level < 1 || level > Game::GameConstants::LevelCount) {
        problem = "--level: levels are 1 to " + std::to_string(Game::GameConstants::LevelCount);
        return false;
    }
    Engine::Settings& settings = runtime.GetSettings();
    settings.SetInt(Game::GameConstants::Level, level);
    // This counter is raised but not lowered: at 12, loading level 5 leaves it at 12, and loading
    // level 20 makes it 20.
    if (settings.GetInt(Game::GameConstants::VisibleLevel) < level)
        settings.SetInt(Game::GameConstants::VisibleLevel, level);
    settings.SetInt(Game::GameConstants::IsRetry, 0);
    Game::LoadingSplash::isFromSplash = false;
    Engine::SceneManager::LoadScene("GamePlay");
    // The load happens at the end of the frame; the level arrives in the first frame of the scene.
    for (int i = 0; i < 3; ++i)
        runtime.Step(1.0 / 60);
    Game::GameManager* manager = Game::GameManager::Instance().Get();
    if (!manager || !manager->levelManager) {
        problem = "level " + std::to_string(level) + " could not be loaded (see the log)";
        return false;
    }
    return true;
}
