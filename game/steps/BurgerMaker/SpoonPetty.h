#pragma once
// SpoonPetty: the spoon that turns a frying patty. A tap brings it onto the patty, which turns (the raw
// side flattens away, the fried side grows in) and fries on under the loading bar; the spoon leaves,
// the plate's marker shows and the fried patty becomes draggable. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Game {

class SpoonPetty : public InputsHandler {
    ENGINE_COMPONENT(SpoonPetty, InputsHandler)
    static void Describe(Engine::TypeBuilder<SpoonPetty>& t);

    // The raw side of the patty, flattened away.
    Engine::Ref<Engine::SceneObject> Simple_Petty;
    // The fried patty (a box collider and a step script), grown in and activated.
    Engine::Ref<Engine::SceneObject> Ready_Petty;
    // The plate's marker, shown at the end.
    Engine::Ref<Engine::SceneObject> Plate_Indi;
    // The spoon and its marker.
    Engine::Ref<Engine::SceneObject> Spoon_Drag;
    Engine::Ref<Engine::SceneObject> Spoon_Indi;
    // The loading bar: its panel and the front with an animator.
    Engine::Ref<Engine::SceneObject> Loading_Panel;
    Engine::Ref<Engine::SceneObject> Loading_Bar_Front;
    Engine::Ref<Engine::ParticleSystem> Smoke_P;

    void OnPress() override;

private:
    Engine::Sequence Turn();
};

}  // namespace Game
