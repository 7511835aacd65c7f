/*
 * Lets game code open panels and dialogs without depending on UiControler, which implements it.
 * The object and sprite getters return plain pointers that may be null, so test them before use.
 * In UiControler the two dialogue methods accept a null panel and do nothing with it.
 */
#pragma once
// IGameUi: the play scene's panels and dialogs.

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Game {

class IGameUi {
public:
    virtual ~IGameUi() = default;
    virtual Engine::SceneObject* LevelSelectionPanelobj() const = 0;
    virtual Engine::SceneObject* gamePlayUi() const = 0;
    virtual void SetGamePlayUi(Engine::SceneObject* ui) = 0;
    virtual const Engine::Sprite* unselectedSprite() const = 0;
    virtual void SetUnselectedSprite(const Engine::Sprite* sprite) = 0;
    virtual const Engine::Sprite* selectedSprite() const = 0;
    virtual void SetSelectedSprite(const Engine::Sprite* sprite) = 0;
    virtual void ShowRateUsPanel() = 0;
    virtual void ShowUi() = 0;
    virtual void ShowIngameTaskTime(float time) = 0;
    virtual void ShowWinPanel() = 0;
    virtual void showDialogue(Engine::SceneObject* panel) = 0;
    virtual void closeDialogue(Engine::SceneObject* panel) = 0;
};

}  // namespace Game
