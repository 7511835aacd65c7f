#pragma once
// pettyRol: the patty press on a placed portion. A tap shows the press, which comes down on the meat
// three times (flipped on each tap) while the meat squashes; then the ready patty hops in, the plate's
// marker shows and the press's own object goes away. It reports nothing: the patty reports when it is
// put on the plate. Its collider is on from the start (it is reachable once its object is shown).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class pettyRol : public InputsHandler {
    ENGINE_COMPONENT(pettyRol, InputsHandler)
    static void Describe(Engine::TypeBuilder<pettyRol>& t);

    // The shaped patty.
    Engine::Ref<Engine::SceneObject> Ready_Petty;
    // The plate's marker, shown at the end.
    Engine::Ref<Engine::SceneObject> Petty_Plate_Indi;
    // This button's marker, hidden.
    Engine::Ref<Engine::SceneObject> Petty_Btn_Indi;
    // The press (or hands) that shapes the patty.
    Engine::Ref<Engine::SpriteRenderer> roll;
    // Taps so far (kept for the data; nothing reads it).
    int count = 0;

    void OnPress() override;

private:
    void Petty_btnn();
    void Rolled();
};

}  // namespace Game
