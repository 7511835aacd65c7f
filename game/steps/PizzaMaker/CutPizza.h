#pragma once
// CutPizza: the pizza cutter, tapped: the whole pizza gives way to the cutting clip, and 1.2 s later the
// first slot's object goes too. It reports nothing itself: the cutting clip's end does.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class CutPizza : public InputsHandler {
    ENGINE_COMPONENT(CutPizza, InputsHandler)
    static void Describe(Engine::TypeBuilder<CutPizza>& t);

    // The whole pizza.
    Engine::Ref<Engine::SceneObject> DefPizza;
    // The cutting clip's object.
    Engine::Ref<Engine::SceneObject> CutAnimation;

    void OnPress() override;
    // Hides the first slot's object.
    void HideCompletPizza();
};

}  // namespace Game
