/*
 * Hands the basket over in a timed sequence: a press switches the component off and starts
 * GiveBasket, which jumps, swaps the moving basket for the one in the hand, and reports after a
 * pause. The jump is not awaited; a fixed wait keeps the swap in time with it.
 */
#include "game/steps/IceCream/collectingBasket.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IVfx.h"
#include "game/steps/toolkit/Jumps.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Wait;

ENGINE_REGISTER(collectingBasket)
void collectingBasket::Describe(Engine::TypeBuilder<collectingBasket>& t) {
    t.Field("face", &collectingBasket::face)
        .Field("happyFace", &collectingBasket::happyFace)
        .Field("basketInHand", &collectingBasket::basketInHand)
        .Plays(Engine::Gesture::Tap, 1);
}

void collectingBasket::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    StartSequence(GiveBasket());
}

Engine::Sequence collectingBasket::GiveBasket() {
    Steps::JumpTo(GetTransform(), basketInHand->Position(), 5, 1, 1);
    Audio().PlayDragSound(DragSound, 1, AudioType::Drag);
    // Equal to the jump's 1 s duration, so the swap below falls on the landing.
    co_await Wait(1);

    HideImage();
    ServiceLocator::Services().Vfx().PlayStarParticles();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    face->sprite = happyFace;
    basketInHand->Owner().SetActive(true);
    // Holds the smile for 1 s; the report comes about 2 s after the tap.
    co_await Wait(1);
    Steps::Report(*this);
}

}  // namespace Game
