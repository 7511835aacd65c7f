#pragma once
// LevelUIController: one level's progress: the step progress bar with its percentage, the transition
// panel between steps, and the level-complete tick. The completed level's UI also closes the time-out's
// extra-time offer together with the full-screen dimmed holder it was opened in (a dialogue opens with
// its parent), so nothing is left above the win panel.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/ILevelUIController.h"

namespace Engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace Engine

namespace Game {

class LevelUIController : public Engine::Component, public ILevelUIController {
    ENGINE_COMPONENT(LevelUIController, Engine::Component)
    static void Describe(Engine::TypeBuilder<LevelUIController>& t);

    Engine::Ref<Engine::UiImage> ProgressFillBar;
    Engine::Ref<Engine::SceneObject> ProgressBar;
    Engine::Ref<Engine::UiText> FillbarPercentage;
    Engine::Ref<Engine::SceneObject> ExtraTimePanelAfterTimeComplete;
    Engine::Ref<Engine::SceneObject> NotClickCollider;
    Engine::Ref<Engine::SceneObject> LevelCompleteTick;
    Engine::Ref<Engine::SceneObject> TransitionPanel;
    Engine::Ref<Engine::SceneObject> EnrgyParticles;

    void InitializeProgressBar() override;
    void UpdateProgressBar(float fillAmount, int percentage) override;
    void ShowTransition() override;
    void ShowLevelCompletedUI() override;
    void LoadTransiton() override;
    void LoadPowerUpParticles() override;
    void CloseExtraTimeOffer() override;
};

}  // namespace Game
