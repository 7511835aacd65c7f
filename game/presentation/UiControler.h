/*
 * Keeps references to the play scene's panels and implements IGameUi on top of them, so callers
 * can work through the interface. The fields are bound by name in Describe, and the show methods
 * use them without a null check, so the ones they touch must be assigned in the scene. Dialogs are
 * different: the caller passes the panel in.
 */
#pragma once
// UiControler: the play scene's panels: the in-level interface, the win panel, the level selection, the
// rate-us panel, the task-time dial, and the pop-in and pop-out of dialogs.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/IGameUi.h"

namespace Engine {
class SceneObject;
class Sprite;
class Transform;
class UiImage;
class UiText;
}  // namespace Engine

namespace Game {

class UiControler : public Engine::Component, public IGameUi {
    ENGINE_COMPONENT(UiControler, Engine::Component)
    static void Describe(Engine::TypeBuilder<UiControler>& t);

    // Plain pointers, not owned here; they stay null until bound or set through the setters.
    const Engine::Sprite* SelectedBtn = nullptr;
    const Engine::Sprite* UnselectedBtn = nullptr;
    Engine::Ref<Engine::UiText> LevelTxt;
    // Switched on by ShowUi and off by ShowWinPanel; SetGamePlayUi can point it at another object.
    Engine::Ref<Engine::SceneObject> GamePlayUi;
    Engine::Ref<Engine::Transform> GamePlayPauseBtn;
    Engine::Ref<Engine::Transform> GamePalySKipBtn;
    Engine::Ref<Engine::Transform> Timer;
    Engine::Ref<Engine::Transform> GetExtraTimeBtn;
    // The whole dial, active just while a task time runs; Fillbar and Nidel are the parts that
    // move.
    Engine::Ref<Engine::SceneObject> FillBarOject;
    Engine::Ref<Engine::UiImage> Fillbar;
    Engine::Ref<Engine::SceneObject> Nidel;
    Engine::Ref<Engine::SceneObject> WinPanel;
    Engine::Ref<Engine::SceneObject> LossPanel;
    Engine::Ref<Engine::SceneObject> GetExtraTimePanel;
    Engine::Ref<Engine::SceneObject> LevelSelectionPanel;
    Engine::Ref<Engine::SceneObject> RateUsPanel;
    // Activated together with RateUsPanel.
    Engine::Ref<Engine::SceneObject> NotClickCollider;

    // Get() can give null, so callers should test the result.
    Engine::SceneObject* LevelSelectionPanelobj() const override { return LevelSelectionPanel.Get(); }
    Engine::SceneObject* gamePlayUi() const override { return GamePlayUi.Get(); }
    void SetGamePlayUi(Engine::SceneObject* ui) override;
    const Engine::Sprite* unselectedSprite() const override { return UnselectedBtn; }
    void SetUnselectedSprite(const Engine::Sprite* sprite) override { UnselectedBtn = sprite; }
    const Engine::Sprite* selectedSprite() const override { return SelectedBtn; }
    void SetSelectedSprite(const Engine::Sprite* sprite) override { SelectedBtn = sprite; }
    void ShowRateUsPanel() override;
    void ShowUi() override;
    void ShowIngameTaskTime(float time) override;
    void ShowWinPanel() override;
    void showDialogue(Engine::SceneObject* panel) override;
    void closeDialogue(Engine::SceneObject* panel) override;

    // Started by name 0.4 s after ShowUi.
    void StartTime();
};

}  // namespace Game
