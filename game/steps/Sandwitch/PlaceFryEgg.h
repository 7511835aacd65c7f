#pragma once
// PlaceFryEgg: the fried egg dropped on the plate: it hides, the egg on the plate shows with the pop-up
// sound and one part is reported. While held it draws above the pan.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PlaceFryEgg : public InputsHandler {
    ENGINE_COMPONENT(PlaceFryEgg, InputsHandler)
    static void Describe(Engine::TypeBuilder<PlaceFryEgg>& t);

    Engine::Ref<Engine::SceneObject> targetEggOnPlate;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
