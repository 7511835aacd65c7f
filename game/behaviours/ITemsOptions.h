#pragma once
// ITemsOptions: an option picker (flavours, shapes, toppings): each option button shows its item in
// the kitchen and on the win panel when chosen, marks itself selected and the others unselected, and
// brings the next button, which raises OnCompelt once each time it is shown. The option-picking step
// controllers derive from it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioClip;
class SceneObject;
class Sprite;
class SpriteRenderer;
class UiImage;
}  // namespace Engine

namespace Game {

class GameManager;

class ITemsOptions : public Engine::Component {
    ENGINE_COMPONENT(ITemsOptions, Engine::Component)
    static void Describe(Engine::TypeBuilder<ITemsOptions>& t);

    // Set at start.
    Engine::Ref<GameManager> gameManager;
    // Where the chosen item shows in the kitchen and on the win panel.
    Engine::Ref<Engine::SpriteRenderer> ItemOnBg;
    Engine::Ref<Engine::SpriteRenderer> ItemOnWinPanel;
    std::vector<Engine::Ref<Engine::UiImage>> Btns;
    Engine::Ref<Engine::SceneObject> NextBtn;
    Engine::EventList OnCompelt;
    const Engine::AudioClip* ClickSound = nullptr;
    // The item of each option, in the order of Btns.
    std::vector<const Engine::Sprite*> RefITems;

    void OnStart() override;
    // Option button `no` was pressed.
    virtual void SetSelectedBtn(int no);
    void NextBtnFunc();
    void PlayEffect();
    void ActivateNextBtn();
    void NextClickSoundEffect();

private:
    // Next completes once per showing: shown again after it was hidden, it may complete again.
    void ShowNextBtn();
    bool nextUsed_ = false;
};

}  // namespace Game
