#pragma once
// LevelLoad: turns the current level number into a level template in the play scene, and carries out
// the player's navigation (Home, Next, Retry, Skip), each of which sets the stored flags the play scene
// reads at its start and reloads the scene.

#include <vector>

#include "engine/core/Ref.h"
#include "game/services/ILevelServices.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class IAdService;
class IAudioService;
class IGameUi;
class ILevelProgressionService;

class LevelLoad final : public ILevelServices {
public:
    LevelLoad(ILevelProgressionService& gameEconomy, IAdService& ads, IAudioService& audio, IGameUi& ui,
              const std::vector<int>& levelNames);

    void Loadlevel() override;
    void LoadLevel(int no) override;
    void LoadlevelFromSelection(int no) override;
    void LevelIncrease() override;
    void LoadNextLevel() override;
    void SkipLevel() override;
    void Retry() override;
    void loadScenePlay() override;
    void Home() override;

    Engine::SceneObject* CurrentLevel() const { return _currentLevel.Get(); }

    // The short toast a player sees when the level asked for (a card, Next, Retry) cannot be loaded:
    // it lies outside the level table or its template is missing. The level selection shows instead.
    static constexpr const char* LevelUnavailableToast = "This level is not available yet";

private:
    // Puts the template of level n into the scene; a level outside the table or a missing template
    // shows the level selection instead.
    bool LoadTemplate(int n);
    // The fallback of a level that cannot load: the level selection, with a toast saying why.
    void ShowLevelSelection();

    ILevelProgressionService& _gameEconomy;
    IAdService& _ads;
    IAudioService& _audio;
    IGameUi& _ui;
    Engine::Ref<Engine::SceneObject> _currentLevel;
    bool _isSkipBtnPress = false;
    const std::vector<int>& _levelNames;
};

}  // namespace Game
