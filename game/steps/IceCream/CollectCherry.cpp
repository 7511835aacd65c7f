/*
 * Lets a press start the picking clip once: the component is switched off before the animator is
 * enabled, so later taps do not restart it.
 */
#include "game/steps/IceCream/CollectCherry.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CollectCherry)
void CollectCherry::Describe(Engine::TypeBuilder<CollectCherry>& t) {
    t.Field("PlayAnim", &CollectCherry::PlayAnim).Plays(Engine::Gesture::Tap, 0);
}

void CollectCherry::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    PlayAnim->SetEnabled(true);
}

}  // namespace Game
