#pragma once
// DoughMoveToPan: the rolled dough carried to the pan: the moment it is over its slot it drops in
// with a hop and reports one part, although the drag goes on.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class DoughMoveToPan : public InputsHandler {
    ENGINE_COMPONENT(DoughMoveToPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<DoughMoveToPan>& t);

    // The dough as it lies in the pan.
    Engine::Ref<Engine::SceneObject> OnPanDough;

    void OnDrag() override;
};

}  // namespace Game
