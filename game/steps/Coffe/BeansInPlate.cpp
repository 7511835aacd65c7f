/*
 * Dries the beans in two stages joined by an animation. OnPress hides the tray and enables the
 * animator; AfterBowl, registered by name, then starts Dry, which runs the sun, the crossfade and
 * the report.
 */
#include "game/steps/Coffe/BeansInPlate.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(BeansInPlate)
void BeansInPlate::Describe(Engine::TypeBuilder<BeansInPlate>& t) {
    // The tap itself reports nothing, hence the 0 in Plays; the one report comes at the end of
    // Dry.
    t.Field("Anim", &BeansInPlate::Anim)
        .Field("Rays", &BeansInPlate::Rays)
        .Field("sun", &BeansInPlate::sun)
        .Field("NormalBeans", &BeansInPlate::NormalBeans)
        .Field("DryBeans", &BeansInPlate::DryBeans)
        .Method("AfterBowl", &BeansInPlate::AfterBowl)
        .Reports(1)
        .Plays(Engine::Gesture::Tap, 0);
}

void BeansInPlate::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    Steps::HideByScale(GetTransform());
    Anim->SetEnabled(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
}

void BeansInPlate::AfterBowl() {
    StartSequence(Dry());
}

Engine::Sequence BeansInPlate::Dry() {
    // The dial covers the waits up to the dried beans, 0.5 + 3 + 2 = 5.5 s; the report follows 0.5
    // s later, at 6 s.
    Steps::ShowTaskTime(5.5f);
    co_await Wait(0.5f);

    Rays->SetActive(true);
    sun->SetActive(true);
    Audio().PlayLoopingSound(DragSound, 1);
    co_await Wait(3);

    Tween::Fade(*NormalBeans, 0, 2);
    Tween::Fade(*DryBeans, 1, 2);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    co_await Wait(2);

    Rays->SetActive(false);
    Audio().StopSound(AudioType::Loop);
    co_await Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
