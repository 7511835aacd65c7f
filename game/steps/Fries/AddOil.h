#pragma once
// AddOil: the oil bottle, dropped at the pan: the pouring bottle takes its place, tilts, pours (its sound
// on the eating and drinking channel at volume 0.2, so a loop-channel sound goes on) while the oil grows
// in the pan, tilts back and leaves; then one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class AddOil : public InputsHandler {
    ENGINE_COMPONENT(AddOil, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddOil>& t);

    // The pouring bottle.
    Engine::Ref<Engine::Transform> OilAnim;
    // The oil stream.
    Engine::Ref<Engine::SceneObject> oilDrop;
    // The oil in the pan; grows.
    Engine::Ref<Engine::Transform> OilInPan;

    void OnRelease() override;

private:
    Engine::Sequence PourOil();
};

}  // namespace Game
