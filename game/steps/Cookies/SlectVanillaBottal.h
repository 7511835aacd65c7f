#pragma once
// SlectVanillaBottal: the vanilla bottle in the fridge. Pressed, it draws above the scene; released
// (anywhere; a plain tap does it too), it goes to its place on the counter, clinks, and the placed
// bottle shows there. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class SlectVanillaBottal : public InputsHandler {
    ENGINE_COMPONENT(SlectVanillaBottal, InputsHandler)
    static void Describe(Engine::TypeBuilder<SlectVanillaBottal>& t);

    // The bottle's place; its object is shown when the bottle arrives.
    Engine::Ref<Engine::Transform> TargetBottal;

    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence Place();
};

}  // namespace Game
