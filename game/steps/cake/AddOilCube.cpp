/*
 * The release starts one sequence that carries the cubes to the pan, swaps the carried picture for
 * the cubes in the pan, and then runs the melt against fixed times before it reports. isMelting
 * covers the time between the first release and the moment the object disables itself on landing.
 */
#include "game/steps/cake/AddOilCube.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(AddOilCube)
void AddOilCube::Describe(Engine::TypeBuilder<AddOilCube>& t) {
    t.Field("cubes", &AddOilCube::cubes)
        .Field("OilShape", &AddOilCube::OilShape)
        .Field("CubesPlate", &AddOilCube::CubesPlate)
        .Field("OilParticle", &AddOilCube::OilParticle)
        .Field("isMelting", &AddOilCube::isMelting)
        .Plays(Engine::Gesture::Release, 1)
        .Target("cubes");
}

void AddOilCube::OnPress() {
    InputsHandler::OnPress();
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(true);
}

void AddOilCube::OnRelease() {
    InputsHandler::OnRelease();
    // The cubes switch themselves off only once they are in the pan; until then a second release
    // must not start a second melt (a second part, a doubled loop sound and buzz).
    if (isMelting) return;
    // Set before the sequence starts, because the move alone takes time during which another
    // release can arrive.
    isMelting = true;
    StartSequence(Melt());
}

Engine::Sequence AddOilCube::Melt() {
    co_await Steps::MoveOnto(*this, cubes->GetTransform().Position(), 0.5f, 0.5f);

    Steps::SlideOut(*CubesPlate, 10);
    cubes->SetEnabled(true);
    HideImage();
    Steps::DisableSelf(*this);
    co_await Wait(0.2f);

    OilParticle->SetActive(true);
    Steps::ShowTaskTime(1.5f);
    Audio().PlayLoopingSound(EffectSound, 1);
    Vibration().PlayloopVibration();
    // The three tweens run side by side and are not awaited: the cubes shrink to nothing while the
    // butter grows to full size and becomes opaque.
    Tween::Scale(cubes->GetTransform(), 0, 1.5f);
    Tween::Fade(*OilShape, 1, 1.5f);
    Tween::Scale(OilShape->GetTransform(), 1, 1.5f);
    // This leaves 0.3 s after the 1.5 s tweens and dial. The looping sound and buzz go on through
    // it, and end only with the stop calls below.
    co_await Wait(1.8f);

    Audio().StopLoopingSound();
    Vibration().StopVibration();
    Steps::Report(*this);
}

}  // namespace Game
