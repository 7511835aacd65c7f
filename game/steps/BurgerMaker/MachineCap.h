#pragma once
// MachineCap: the grinder's lid, tappable from the start. A tap opens it (the closed lid's picture goes,
// the open lid hops in) and makes every meat piece on the tray tappable. One part. The lid keeps its
// collider on, so it acts on its first tap only: a second tap finds it no longer draggable and does
// nothing.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class BoxCollider2D;
class SceneObject;
}  // namespace Engine

namespace Game {

class MachineCap : public InputsHandler {
    ENGINE_COMPONENT(MachineCap, InputsHandler)
    static void Describe(Engine::TypeBuilder<MachineCap>& t);

    // The closed lid (its picture is hidden when opened) and the open one.
    Engine::Ref<Engine::SceneObject> close_cap;
    Engine::Ref<Engine::SceneObject> open_cap;
    Engine::Ref<Engine::SceneObject> cap_close_indication;
    // The marker on the meat, shown.
    Engine::Ref<Engine::SceneObject> meat_indication;
    // The meat pieces' colliders (each on an object with a Meat script).
    std::vector<Engine::Ref<Engine::BoxCollider2D>> meat_in_tray;

    void OnStart() override;
    void OnPress() override;

private:
    Engine::Sequence OpenLid();
};

}  // namespace Game
