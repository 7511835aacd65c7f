#pragma once
// PotatoFry: the coated stick. Dropped on its slot in the fryer it vanishes into the fryer and
// reports one part; dropped elsewhere it stays draggable.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PotatoFry : public InputsHandler {
    ENGINE_COMPONENT(PotatoFry, InputsHandler)
    static void Describe(Engine::TypeBuilder<PotatoFry>& t);

    Engine::Ref<Engine::SceneObject> PotatoInOven;

    void OnRelease() override;
};

}  // namespace Game
