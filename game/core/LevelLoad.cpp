/*
 * Maps the stored level number through the level table to a template, instantiates it and hands
 * its step sequencer to the game manager. Navigation never swaps templates in place: it writes
 * what the next start needs into stored settings and a static flag, then reloads the active scene.
 * The order matters, since the flags and counters must be set before the reload. When a level
 * cannot be found, control ends at the level selection.
 */
#include "game/core/LevelLoad.h"

#include <fmt/format.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/log/Log.h"
#include "engine/runtime/StoredSettings.h"
#include "game/analytics/CustomAnalyticalmanager.h"
#include "game/analytics/DataLensEventsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/LoadingSplash.h"
#include "game/services/IAdService.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameTimer.h"
#include "game/services/IGameUi.h"
#include "game/services/ILevelProgressionService.h"
#include "monetization/Utilities/MobileToast.h"

namespace Game {

namespace {
// Loads the active scene again by name. Whatever the next start must know has to be in stored
// settings or statics before this call.
void ReloadPlayScene() {
    Engine::SceneManager::LoadScene(Engine::SceneManager::ActiveSceneName());
}
}  // namespace

// Keeps references only, the level table included, so all five arguments must outlive the loader.
LevelLoad::LevelLoad(ILevelProgressionService& gameEconomy, IAdService& ads, IAudioService& audio,
                     IGameUi& ui, const std::vector<int>& levelNames)
    : _gameEconomy(gameEconomy), _ads(ads), _audio(audio), _ui(ui), _levelNames(levelNames) {}

// The countdown is stopped first, so no time-out runs behind the panel. A missing panel is
// tolerated and the toast still appears.
void LevelLoad::ShowLevelSelection() {
    ServiceLocator::Services().GameTimer().StopTimer();
    if (Engine::SceneObject* panel = _ui.LevelSelectionPanelobj()) panel->SetActive(true);
    // The player asked for a level (a card, Next, Retry) and must learn why none opens.
    Monetization::Runtime::Utilities::MobileToast::Show(LevelUnavailableToast, false);
}

// Level numbers start at 1 and the table at 0. With a table of {3, 7}, level 2 reads entry 1 and
// loads "Levels/Level7", while level 3 is refused.
bool LevelLoad::LoadTemplate(int n) {
    // The test for n < 1 comes first, so a negative number never reaches the unsigned cast. It
    // also catches the 0 that an absent stored level gives.
    if (n < 1 || static_cast<size_t>(n) > _levelNames.size()) {
        Engine::Log::Error("level {} is outside the level table (1 to {}); showing the level selection", n,
                           _levelNames.size());
        ShowLevelSelection();
        return false;
    }
    const int t = _levelNames[static_cast<size_t>(n - 1)];
    const std::string path = fmt::format("Levels/Level{}", t);
    const Engine::Prototype* prototype = Engine::Resources::Load<Engine::Prototype>(path);
    if (!prototype) {
        Engine::Log::Error("level {} has no template '{}'; showing the level selection", n, path);
        ShowLevelSelection();
        return false;
    }
    Engine::SceneObject* instance = Engine::World::Current().Instantiate(*prototype);
    if (!instance) return false;
    instance->GetTransform().SetLocalPosition({0, 0, 0});
    _currentLevel = Engine::Ref<Engine::SceneObject>(instance);
    GameManager::Instance()->levelManager = Engine::Ref<LevelManager>(instance->GetComponent<LevelManager>());
    CustomAnalyticalmanager::GameStateDictionary("Start");
    DataLensEventsManager::LevelStartEvent(_gameEconomy.Level());
    return true;
}

void LevelLoad::Loadlevel() {
    LoadTemplate(_gameEconomy.Level());
}

void LevelLoad::LoadLevel(int no) {
    LoadlevelFromSelection(no);
}

// The number is stored before loading because the start event in LoadTemplate reads it back. The
// panel is hidden only on success; after a failed lookup it must stay up as the fallback.
void LevelLoad::LoadlevelFromSelection(int no) {
    _gameEconomy.SetLevel(no);
    if (LoadTemplate(no))
        if (Engine::SceneObject* panel = _ui.LevelSelectionPanelobj()) panel->SetActive(false);
}

// The highest level moves only when the frontier level itself is finished: level 5 with 5 reached
// gives 6 and 6, but replaying 3 gives 4 and leaves 5. The comparison must therefore come before
// SetLevel. Past LevelCount the current level wraps to 1, while the highest level reached does
// not.
void LevelLoad::LevelIncrease() {
    if (_gameEconomy.Level() == _gameEconomy.VisibleLevel())
        _gameEconomy.SetVisibleLevel(_gameEconomy.VisibleLevel() + 1);
    _gameEconomy.SetLevel(_gameEconomy.Level() + 1);
    if (_gameEconomy.Level() > GameConstants::LevelCount) _gameEconomy.SetLevel(1);
}

// Does not advance the counters, because the completion of the level has already called
// LevelIncrease.
void LevelLoad::LoadNextLevel() {
    _ads.ShowInterstitial("LevelComplete");
    _audio.PlayCommonSound(SoundType::Button, 1);
    LoadingSplash::isFromSplash = false;
    Engine::StoredSettings::SetInt(GameConstants::IsRetry, 0);
    ReloadPlayScene();
}

// The flag stops a second press from advancing two levels. It is not cleared here; the reload
// brings a new loader.
void LevelLoad::SkipLevel() {
    if (_isSkipBtnPress) return;
    CustomAnalyticalmanager::GameStateDictionary("Skip");
    DataLensEventsManager::LevelSkip += 1;
    DataLensEventsManager::ModeFinishedEvents(ModeFinishReason::rewarded_skip, LevelFinshedReason::Skip);
    DataLensEventsManager::LevelCompleteEvent();
    _audio.PlayCommonSound(SoundType::Button, 1);
    Engine::StoredSettings::SetInt(GameConstants::IsRetry, 0);
    LevelIncrease();
    // The skip was paid for with an advertisement: store the advanced counters now, as a win does,
    // so that leaving the game right after it keeps the level.
    Engine::StoredSettings::Save();
    _isSkipBtnPress = true;
    LoadingSplash::isFromSplash = false;
    ReloadPlayScene();
}

// After a win the stored level has already moved on, so IsRetry = 1 is what tells the next start
// to replay the level just won. The other routes write 0 to clear it.
void LevelLoad::Retry() {
    CustomAnalyticalmanager::GameStateDictionary("Retry");
    _ads.ShowInterstitial("Retry");
    _audio.PlayCommonSound(SoundType::Button, 1);
    LoadingSplash::isFromSplash = false;
    Engine::StoredSettings::SetInt(GameConstants::IsRetry, 1);
    ReloadPlayScene();
}

void LevelLoad::loadScenePlay() {
    ReloadPlayScene();
}

void LevelLoad::Home() {
    _ads.ShowInterstitial("Home");
    _audio.PlayCommonSound(SoundType::Button, 1);
    Engine::StoredSettings::SetInt(GameConstants::IsRetry, 0);
    LoadingSplash::isFromSplash = true;
    ReloadPlayScene();
}

}  // namespace Game
