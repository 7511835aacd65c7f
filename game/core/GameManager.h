#pragma once
// GameManager: the component of the play scene that builds the game's services at every load of the
// scene and decides, on its first frame, what the player sees: the level selection, the current level,
// or the level just won again (Retry on the win screen).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class GameServices;
class HypticManager;
class IGameServices;
class LevelManager;
class LevelUIController;
class PlayAbleArea;
class SoundManager;
class TimeManager;
class UiControler;
class VFXControler;

class GameManager : public Engine::Component {
    ENGINE_COMPONENT(GameManager, Engine::Component)
    static void Describe(Engine::TypeBuilder<GameManager>& t);

    // The manager of the play scene loaded last (empty between scene loads).
    static Engine::Ref<GameManager>& Instance() { return instance_; }
    IGameServices& Services() const;

    // The step sequencer of the level template now in the scene.
    Engine::Ref<LevelManager> levelManager;
    Engine::Ref<LevelUIController> levelUIController;
    Engine::Ref<UiControler> uiControler;
    Engine::Ref<VFXControler> vFXControler;
    Engine::Ref<HypticManager> hypticManager;
    Engine::Ref<SoundManager> soundManager;
    Engine::Ref<TimeManager> timeManager;
    Engine::Ref<PlayAbleArea> playablePart;
    // The in-level interstitial was already asked for in this level.
    bool isGamplayAdShown = false;
    // Entry i is the template number of level i + 1; the loader reads this same list.
    std::vector<int> LevelName;

    // Button entry points.
    void Home();
    void LoadNextLevel();
    void SkipLevel();
    void Retry();
    // Takes the level order of the remote settings.
    void SetLevelsValue();

    void OnEnable() override;
    void OnStart() override;

private:
    static inline Engine::Ref<GameManager> instance_;
    std::shared_ptr<GameServices> services_;
};

}  // namespace Game
