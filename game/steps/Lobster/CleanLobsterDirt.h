#pragma once
// CleanLobsterDirt: a brush scrubbing the shell clean (painting in the clean shell). Held, it turns on its
// side and its scrubbing clip plays; released, it stands up again. Once the surface is done, the release
// after it puts the tool away and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class MakeAbleSprite;

class CleanLobsterDirt : public InputsHandler {
    ENGINE_COMPONENT(CleanLobsterDirt, InputsHandler)
    static void Describe(Engine::TypeBuilder<CleanLobsterDirt>& t);

    // The surface being cleaned.
    Engine::Ref<MakeAbleSprite> makeAble;
    // The scrubbing clip.
    Engine::Ref<Engine::Animator> Anim;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
