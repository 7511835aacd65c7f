#pragma once
// doughInBowl: the dough brought to the bowl. Released (anywhere; a plain tap does it too), the loose
// dough vanishes and the dough lying in the bowl is shown. It reports nothing itself: the level reports
// the part, for example from the end of the animation the dough in the bowl plays when it appears.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class doughInBowl : public InputsHandler {
    ENGINE_COMPONENT(doughInBowl, InputsHandler)
    static void Describe(Engine::TypeBuilder<doughInBowl>& t);

    // The dough lying in the bowl, shown on release.
    Engine::Ref<Engine::SceneObject> doughInBowlobj;

    void OnRelease() override;
};

}  // namespace Game
