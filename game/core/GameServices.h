#pragma once
// GameServices: the record of every game service of one load of the play scene. Scene components are
// held by handle (a reload destroys them and they read as missing); the plain services the game
// manager creates (progression, loader, ads, stars) are owned here.

#include <memory>

#include "engine/core/Ref.h"
#include "game/services/IGameServices.h"

namespace Game {

class AdsControler;
class HypticManager;
class LevelLoad;
class LevelProgression;
class PlayAbleArea;
class SoundManager;
class StoredStarsSystem;
class TimeManager;
class UiControler;
class VFXControler;

class GameServices final : public IGameServices {
public:
    GameServices(SoundManager* soundManager, HypticManager* hypticManager, TimeManager* timeManager,
                 VFXControler* vfxControler, UiControler* uiControler,
                 std::unique_ptr<LevelProgression> economy, std::unique_ptr<LevelLoad> levelLoader,
                 PlayAbleArea* playArea, std::unique_ptr<AdsControler> ads,
                 Engine::Ref<ILevelUIController> levelUI);
    ~GameServices() override;

    IAudioService& Audio() const override;
    IVibrationService& Vibration() const override;
    ILevelProgressionService& GameEconomy() const override;
    IStarsSystem& StarsSystem() const override;
    IGameTimer& GameTimer() const override;
    IVfx& Vfx() const override;
    IAdService& Ads() const override;
    IGameUi& UI() const override;
    ILevelUIController& levelUIController() const override;
    ILevelServices& LevelLoader() const override;
    IBounds& PlayArea() const override;

private:
    Engine::Ref<SoundManager> audio_;
    Engine::Ref<HypticManager> vibration_;
    std::unique_ptr<LevelProgression> gameEconomy_;
    std::unique_ptr<StoredStarsSystem> starsSystem_;
    Engine::Ref<TimeManager> gameTimer_;
    Engine::Ref<VFXControler> vfx_;
    std::unique_ptr<AdsControler> ads_;
    Engine::Ref<UiControler> ui_;
    std::unique_ptr<LevelLoad> levelLoader_;
    Engine::Ref<PlayAbleArea> playArea_;
    Engine::Ref<ILevelUIController> levelUIController_;
};

}  // namespace Game
