#pragma once
// PaceVagitables: a vegetable for the roll, released anywhere (a tap too): it vanishes, the vegetable
// as placed on the mat shows and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PaceVagitables : public InputsHandler {
    ENGINE_COMPONENT(PaceVagitables, InputsHandler)
    static void Describe(Engine::TypeBuilder<PaceVagitables>& t);

    Engine::Ref<Engine::SceneObject> targetItems;

    void OnRelease() override;
};

}  // namespace Game
