#pragma once
// Cap_Open: the open grinder lid, tapped to close it. The closed lid swings and hops back in, the
// grinding bar shows and the handle becomes usable; the open lid is hidden, and one part is reported.
// It never switches its own input off: it sits on the open lid it hides, which is what ends its input.
// CapOpenFunc runs the same for data that calls it.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class BoxCollider2D;
class SceneObject;
}  // namespace Engine

namespace Game {

class Cap_Open : public InputsHandler {
    ENGINE_COMPONENT(Cap_Open, InputsHandler)
    static void Describe(Engine::TypeBuilder<Cap_Open>& t);

    // The closed lid and the open one (hidden at the end).
    Engine::Ref<Engine::SceneObject> Close_Cap;
    Engine::Ref<Engine::SceneObject> Open_Cap;
    Engine::Ref<Engine::SceneObject> Cap_Open_Indi;
    // The grinding bar with its frame.
    Engine::Ref<Engine::SceneObject> Loading_Bar_All_Item;
    // The handle's collider, enabled.
    Engine::Ref<Engine::BoxCollider2D> Handle_Rotate;
    // The turn marker, shown.
    Engine::Ref<Engine::SceneObject> Rotate_indication;

    void OnStart() override;
    void OnPress() override;
    void CapOpenFunc();

private:
    Engine::Sequence CloseLid();
};

}  // namespace Game
