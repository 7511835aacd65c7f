/*
 * Builds the play scene's services and decides how the scene opens. OnEnable creates the
 * progression, ads and level loader, joins them with the scene's controllers in one GameServices
 * and registers it with the ServiceLocator. OnStart then uses it to load a level or show the level
 * selection. The button handlers pass straight on to the level loader through Services(), so they
 * need OnEnable to have run.
 */
#include "game/core/GameManager.h"

#include "engine/core/MissingReferenceError.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "game/ads/AdsControler.h"
#include "game/analytics/CustomAnalyticalmanager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameServices.h"
#include "game/core/LevelLoad.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelProgression.h"
#include "game/core/ServiceLocator.h"
#include "game/interaction/PlayAbleArea.h"
#include "game/presentation/HypticManager.h"
#include "game/presentation/LevelUIController.h"
#include "game/presentation/LoadingSplash.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TimeManager.h"
#include "game/presentation/UiControler.h"
#include "game/presentation/VFXControler.h"
#include "game/services/IGameTimer.h"
#include "game/services/IGameUi.h"
#include "game/services/ILevelProgressionService.h"
#include "game/services/ILevelServices.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"

namespace Game {

using Monetization::Runtime::RemoteConfig::RemoteConfigManager;

ENGINE_REGISTER(GameManager)
void GameManager::Describe(Engine::TypeBuilder<GameManager>& t) {
    t.Field("levelUIController", &GameManager::levelUIController)
        .Field("uiControler", &GameManager::uiControler)
        .Field("vFXControler", &GameManager::vFXControler)
        .Field("hypticManager", &GameManager::hypticManager)
        .Field("soundManager", &GameManager::soundManager)
        .Field("timeManager", &GameManager::timeManager)
        .Field("playablePart", &GameManager::playablePart)
        .Field("isGamplayAdShown", &GameManager::isGamplayAdShown)
        .Field("LevelName", &GameManager::LevelName)
        .Method("Home", &GameManager::Home)
        .Method("LoadNextLevel", &GameManager::LoadNextLevel)
        .Method("SkipLevel", &GameManager::SkipLevel)
        .Method("Retry", &GameManager::Retry)
        .Method("SetLevelsValue", &GameManager::SetLevelsValue);
}

IGameServices& GameManager::Services() const {
    // Called before OnEnable has built the services, this throws an error naming the type instead
    // of dereferencing an empty pointer.
    if (!services_) throw Engine::MissingReferenceError(&services_, "IGameServices");
    return *services_;
}

void GameManager::Home() {
    Services().LevelLoader().Home();
}
void GameManager::LoadNextLevel() {
    Services().LevelLoader().LoadNextLevel();
}
void GameManager::SkipLevel() {
    Services().LevelLoader().SkipLevel();
}
void GameManager::Retry() {
    Services().LevelLoader().Retry();
}

// Overwrites LevelName from the front: with 25 designed entries and 10 remote ones, the first 10
// change and the warning is logged. Remote entries past the end of LevelName are ignored.
void GameManager::SetLevelsValue() {
    // A shorter remote list leaves the designed order for the levels it does not name.
    const std::vector<int>& remote = RemoteConfigManager::Configuration().level;
    for (size_t i = 0; i < LevelName.size() && i < remote.size(); ++i)
        LevelName[i] = remote[i];
    if (remote.size() < LevelName.size())
        Engine::Log::Warning(
            "the remote level order names {} of {} levels; the others keep their designed templates",
            remote.size(), LevelName.size());
}

void GameManager::OnEnable() {
    instance_ = Engine::Ref<GameManager>(this);
    // The remote order applies only when the app's version equals the configured one. This runs
    // before the loader is built, so the loader is given the final order.
    if (Engine::Application::Version() == RemoteConfigManager::Configuration().version) SetLevelsValue();
    auto economy = std::make_unique<LevelProgression>();
    auto ads = std::make_unique<AdsControler>();
    // The loader must be built before the moves below, which leave economy and ads empty. Moving a
    // unique_ptr does not move the object it owns, so references to both objects stay valid.
    auto loader = std::make_unique<LevelLoad>(*economy, *ads, *soundManager, *uiControler, LevelName);
    services_ = std::make_shared<GameServices>(soundManager.Get(), hypticManager.Get(), timeManager.Get(),
                                               vFXControler.Get(), uiControler.Get(), std::move(economy),
                                               std::move(loader), playablePart.Get(), std::move(ads),
                                               Engine::Ref<ILevelUIController>(levelUIController));
    // From here on other components can reach the services through the locator, as ITemsOptions
    // does in its OnStart.
    ServiceLocator::Register(services_);
    isGamplayAdShown = false;
    // No stored level means a first run, so both counters begin at 1; on later runs the stored
    // progress is left alone.
    if (!Engine::StoredSettings::HasKey(GameConstants::Level)) {
        Services().GameEconomy().SetLevel(1);
        Services().GameEconomy().SetVisibleLevel(1);
    }
}

void GameManager::OnStart() {
    IGameServices& s = Services();
    ILevelProgressionService& economy = s.GameEconomy();
    // A retry is checked before the splash flag, so a retried scene goes straight to a level
    // whatever isFromSplash says.
    if (Engine::StoredSettings::GetInt(GameConstants::IsRetry) != 0) {
        // The level was not finished, so "Level" has not advanced and still names the one to
        // replay.
        if (economy.isLevelComplete() == 0) {
            s.LevelLoader().Loadlevel();
        } else {
            // Retry on the win screen plays the level just won again: the one before "Level", which the
            // completion already advanced (wrapping from 1 back to the last level).
            int won = economy.Level() - 1;
            // If "Level" is 8, the level just won is 7; if it is 1, the subtraction gives 0, which
            // becomes 25.
            if (won < 1) won = GameConstants::LevelCount;
            CustomAnalyticalmanager::GameStateDictionary(won, "Start");
            s.LevelLoader().LoadLevel(won);
        }
    } else if (!LoadingSplash::isFromSplash) {
        s.LevelLoader().Loadlevel();
    } else {
        // Coming from the splash, no level is loaded here: the timer is stopped and the selection
        // panel is shown if there is one.
        s.GameTimer().StopTimer();
        if (Engine::SceneObject* panel = s.UI().LevelSelectionPanelobj()) panel->SetActive(true);
    }
    // Cleared last, because the retry branch reads this flag to tell a won level from an
    // unfinished one. Cleared earlier, a retry after a win would load the next level instead of
    // the one just won.
    economy.SetIsLevelComplete(0);
}

}  // namespace Game
