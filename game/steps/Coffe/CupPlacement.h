#pragma once
// CupPlacement: the empty cup. Released (anywhere; a plain tap does it too), it vanishes and shows in
// its place under the coffee machine. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CupPlacement : public InputsHandler {
    ENGINE_COMPONENT(CupPlacement, InputsHandler)
    static void Describe(Engine::TypeBuilder<CupPlacement>& t);

    // The cup in its place.
    Engine::Ref<Engine::SceneObject> sideCap;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
