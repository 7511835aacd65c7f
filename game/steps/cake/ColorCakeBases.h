#pragma once
// ColorCakeBases: a coloured cake layer. Released (anywhere; a plain tap does it too), it goes onto
// its place on the cake, vanishes and the layer shows there. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ColorCakeBases : public InputsHandler {
    ENGINE_COMPONENT(ColorCakeBases, InputsHandler)
    static void Describe(Engine::TypeBuilder<ColorCakeBases>& t);

    // The coloured layer shown in the pan.
    Engine::Ref<Engine::SceneObject> Targetbase;

    void OnRelease() override;

private:
    Engine::Sequence PutOn();
};

}  // namespace Game
