#pragma once
// MeatPlacement: one portion of minced meat in the bowl. A tap places it on the board (the placed meat
// shows), the bowl's marker shrinks away and the patty button's marker shows. It reports nothing: the
// portion's part comes from its ready patty. ONNexttask shows the same result for data that calls it.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class MeatPlacement : public InputsHandler {
    ENGINE_COMPONENT(MeatPlacement, InputsHandler)
    static void Describe(Engine::TypeBuilder<MeatPlacement>& t);

    // The placed meat.
    Engine::Ref<Engine::SceneObject> Active_Meat;
    // The bowl's marker, scaled to 0.
    Engine::Ref<Engine::SceneObject> Bowl_Indi;
    // Hidden once the meat is placed.
    Engine::Ref<Engine::SceneObject> Trey_Collider;
    // The patty button's marker, shown.
    Engine::Ref<Engine::SceneObject> Petty_Btn_Indi;

    void OnPress() override;
    void ONNexttask();

private:
    void Working();
};

}  // namespace Game
