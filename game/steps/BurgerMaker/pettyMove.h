#pragma once
// pettyMove: a raw patty on the tray, dropped into the pan. In the pan it fries for 4.5 s under a
// loading bar, smoking, while the oil shrinks; then the plate comes into view, the spoon for turning it
// comes in and becomes tappable. One part. Released away from the pan it stays draggable.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class pettyMove : public InputsHandler {
    ENGINE_COMPONENT(pettyMove, InputsHandler)
    static void Describe(Engine::TypeBuilder<pettyMove>& t);

    // The raw patty in the pan.
    Engine::Ref<Engine::SceneObject> Active_Meat_Simple_Petty;
    Engine::Ref<Engine::SceneObject> Current_Indi;
    // Smoke while frying.
    Engine::Ref<Engine::ParticleSystem> Smoke_P;
    // The frying loading bar: its panel and the front with an animator.
    Engine::Ref<Engine::SceneObject> Loading_Panel;
    Engine::Ref<Engine::SceneObject> Loading_Bar_front;
    // The oil in the pan, shrinking while the patty fries.
    Engine::Ref<Engine::SceneObject> Oil_Layer;
    // The spoon and its marker.
    Engine::Ref<Engine::SceneObject> Spoon_Indi;
    Engine::Ref<Engine::SceneObject> Spoon_Drag;
    // Hidden when the patty lands.
    Engine::Ref<Engine::SceneObject> Stove_Coll;
    // The plate, moved into view at the end.
    Engine::Ref<Engine::Transform> OtherPlate;

    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence Fry();
};

}  // namespace Game
