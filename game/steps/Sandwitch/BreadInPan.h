#pragma once
// BreadInPan: a slice of bread dropped into the pan: it hides, the bread in the pan and the frying bar
// of the next action show, and one part is reported. While held it draws above the pan.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class BreadInPan : public InputsHandler {
    ENGINE_COMPONENT(BreadInPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<BreadInPan>& t);

    Engine::Ref<Engine::SceneObject> breadInOven;
    Engine::Ref<Engine::SceneObject> FillBarObj;
    // A second layer of the bread, raised with it.
    Engine::Ref<Engine::SpriteRenderer> ChildImage;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
