#pragma once
// pottatoCuter: the peeler, rubbed over the potato (a paint surface that shows the peeled flesh). A
// release once the potato is peeled shows the peeled potato, hides the surface, and stops taking drags
// (its collider stays on); before that nothing happens. It reports nothing itself (the peeled potato
// reports).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class MakeAbleSprite;

class pottatoCuter : public InputsHandler {
    ENGINE_COMPONENT(pottatoCuter, InputsHandler)
    static void Describe(Engine::TypeBuilder<pottatoCuter>& t);

    // The peel surface.
    Engine::Ref<MakeAbleSprite> makeAble;
    // The surface object, hidden when done.
    Engine::Ref<Engine::SceneObject> drawable;
    // The peeled potato, shown when done.
    Engine::Ref<Engine::SceneObject> MoveAblePotatto;

    void OnRelease() override;
};

}  // namespace Game
