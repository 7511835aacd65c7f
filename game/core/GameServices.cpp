/*
 * Hands out the services of one scene load, each as its interface. The constructor fills every
 * member once and nothing here replaces one later, so the set stays fixed for the life of the
 * object. The getters dereference without a check, so they must be called only while the scene's
 * components exist, and the references they return must not be kept across a reload.
 */
#include "game/core/GameServices.h"

#include "game/ads/AdsControler.h"
#include "game/core/LevelLoad.h"
#include "game/core/LevelProgression.h"
#include "game/core/StoredStarsSystem.h"
#include "game/interaction/PlayAbleArea.h"
#include "game/presentation/HypticManager.h"
#include "game/presentation/LevelUIController.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TimeManager.h"
#include "game/presentation/UiControler.h"
#include "game/presentation/VFXControler.h"

namespace Game {

// The stars system is the one service built here instead of passed in. Members are destroyed in
// reverse order of declaration, so the level loader, which keeps references to services it uses,
// goes before the advertisement and progression objects.
GameServices::GameServices(SoundManager* soundManager, HypticManager* hypticManager, TimeManager* timeManager,
                           VFXControler* vfxControler, UiControler* uiControler,
                           std::unique_ptr<LevelProgression> economy, std::unique_ptr<LevelLoad> levelLoader,
                           PlayAbleArea* playArea, std::unique_ptr<AdsControler> ads,
                           Engine::Ref<ILevelUIController> levelUI)
    : audio_(soundManager),
      vibration_(hypticManager),
      gameEconomy_(std::move(economy)),
      starsSystem_(std::make_unique<StoredStarsSystem>()),
      gameTimer_(timeManager),
      vfx_(vfxControler),
      ads_(std::move(ads)),
      ui_(uiControler),
      levelLoader_(std::move(levelLoader)),
      playArea_(playArea),
      levelUIController_(levelUI) {}

// Defaulted here because the header only forward-declares the owned classes, and unique_ptr needs
// their complete types to delete them.
GameServices::~GameServices() = default;

IAudioService& GameServices::Audio() const {
    return *audio_;
}
IVibrationService& GameServices::Vibration() const {
    return *vibration_;
}
ILevelProgressionService& GameServices::GameEconomy() const {
    return *gameEconomy_;
}
IStarsSystem& GameServices::StarsSystem() const {
    return *starsSystem_;
}
IGameTimer& GameServices::GameTimer() const {
    return *gameTimer_;
}
IVfx& GameServices::Vfx() const {
    return *vfx_;
}
IAdService& GameServices::Ads() const {
    return *ads_;
}
IGameUi& GameServices::UI() const {
    return *ui_;
}
ILevelUIController& GameServices::levelUIController() const {
    return *levelUIController_;
}
ILevelServices& GameServices::LevelLoader() const {
    return *levelLoader_;
}
IBounds& GameServices::PlayArea() const {
    return *playArea_;
}

}  // namespace Game
