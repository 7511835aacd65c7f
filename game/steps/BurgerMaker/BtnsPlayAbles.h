#pragma once
// BtnsPlayAbles: the patty-shape picker. Each choice button (ChanageShape with its index) gives the
// choice's renderers their sprites, popping them in, marks that button selected and the others not, and
// shows the next button; the next button (NextBtnFunc) raises OnCompelt, once: the choice is made.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/steps/BurgerMaker/Shapes.h"

namespace Engine {
class SceneObject;
class UiImage;
}  // namespace Engine

namespace Game {

class GameManager;

class BtnsPlayAbles : public Engine::Component {
    ENGINE_COMPONENT(BtnsPlayAbles, Engine::Component)
    static void Describe(Engine::TypeBuilder<BtnsPlayAbles>& t);

    // Set at start.
    Engine::Ref<GameManager> gameManager;
    // One record per choice.
    std::vector<Shapes> shapes;
    // The choice buttons, in the order of shapes.
    std::vector<Engine::Ref<Engine::UiImage>> Btns;
    Engine::Ref<Engine::SceneObject> NextBtn;
    // Raised by the next button.
    Engine::EventList OnCompelt;

    void OnStart() override;
    void ChanageShape(int no);
    void SetSelectedBtn(int no);
    void NextBtnFunc();
    void NextClickSoundEffect();

    // The choice was confirmed with the next button.
    bool IsChosen() const { return chosen_; }

private:
    bool chosen_ = false;
};

}  // namespace Game
