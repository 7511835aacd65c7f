/*
 * Starts two things from one tap: a delayed sound and the jump into the basket. The jump's end,
 * not a fixed wait, brings on the basket's potato, the calmed character and the report.
 */
#include "game/steps/Fries/collectPatato.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(collectPatato)
void collectPatato::Describe(Engine::TypeBuilder<collectPatato>& t) {
    t.Field("CapibaraAnim", &collectPatato::CapibaraAnim)
        .Field("hitParticles", &collectPatato::hitParticles)
        .Field("isToPlayparticle", &collectPatato::isToPlayparticle)
        .Method("PlaySOund", &collectPatato::PlaySOund)
        .Plays(Engine::Gesture::Tap, 1)
        .UsesSlot();
}

void collectPatato::OnPress() {
    InputsHandler::OnPress();
    // Both the delayed sound and the jump start after this, so they rely on running on while the
    // component is disabled.
    Steps::DisableSelf(*this);
    HideHints();
    CapibaraAnim->SetBool("isItemPicked", true);
    if (isToPlayparticle) hitParticles->Play();
    // Found by its name as text: it must stay the same as the one registered in Describe. At 0.5 s
    // the sound falls halfway through the jump.
    Invoke("PlaySOund", 0.5f);
    StartSequence(JumpIntoBasket());
}

void collectPatato::PlaySOund() {
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
}

Engine::Sequence collectPatato::JumpIntoBasket() {
    Engine::Transform& spot = *_positionHandler().PossiblePositions()[0];
    co_await Engine::WaitTween(Engine::Tween::Jump(GetTransform(), spot.Position(), 5, 1, 1));
    // Shown before the jumping potato is hidden, with no wait between, so one takes over from the
    // other without a gap.
    spot.Owner().SetActive(true);
    Steps::HideByScale(GetTransform());
    CapibaraAnim->SetBool("isItemPicked", false);
    Steps::Report(*this);
}

}  // namespace Game
