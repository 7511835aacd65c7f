/*
 * Ends the packet's own input on release, hides its image and enables the AnimObj animator, which
 * is a component switched on, not an object activated.
 */
#include "game/steps/KoreanCorn/OpenPacket.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OpenPacket)
void OpenPacket::Describe(Engine::TypeBuilder<OpenPacket>& t) {
    t.Field("AnimObj", &OpenPacket::AnimObj).Plays(Engine::Gesture::Release, 0);
}

void OpenPacket::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    AnimObj->SetEnabled(true);
}

}  // namespace Game
