#pragma once
// grapes: one grape of a bunch that is picked together. Held, it wobbles; released (anywhere), it jumps
// to its place and becomes the placed grape there. The bunch's part is reported as soon as the last
// grape starts its jump.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game {

class grapes : public InputsHandler {
    ENGINE_COMPONENT(grapes, InputsHandler)
    static void Describe(Engine::TypeBuilder<grapes>& t);

    // Every grape of the bunch, this one included.
    std::vector<Engine::Ref<grapes>> grapesImage;
    bool isCollected = false;
    // Where the grape lands, and the placed grape shown there.
    Engine::Ref<Engine::Transform> targetObj;
    // The wobble while held.
    Engine::Ref<Engine::Animator> GrapesAnim;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
