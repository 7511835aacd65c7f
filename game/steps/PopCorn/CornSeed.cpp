/*
 * Plays a short scoop of its own on press and, on a release over the slot, replaces the spoon and
 * its load with an animated object. ScoopKernels runs as a sequence beside the input, so a release
 * does not wait for it.
 */
#include "game/steps/PopCorn/CornSeed.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(CornSeed)
void CornSeed::Describe(Engine::TypeBuilder<CornSeed>& t) {
    t.Field("CornSeedOnthis", &CornSeed::CornSeedOnthis)
        .Field("cornSeedAddingAnim", &CornSeed::cornSeedAddingAnim)
        .Plays(Engine::Gesture::DragToSlot, 0);
}

void CornSeed::OnPress() {
    InputsHandler::OnPress();
    StartSequence(ScoopKernels());
}

// The scoop with the kernels' sound as they land on the spoon.
Engine::Sequence CornSeed::ScoopKernels() {
    Engine::Transform& self = GetTransform();
    // The renderer is optional here: an object without one still goes through the scoop.
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(true);
    Tween::LocalRotate(self, 30, 0.2f);
    co_await Wait(0.2f);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Tween::Fade(*CornSeedOnthis, 1, 0.2f);
    // Shorter than the 0.2 s fade, so the spoon starts to level out when the kernels are half
    // faded in. The tilt back ends about 0.5 s after the press, with no wait after it.
    co_await Wait(0.1f);
    Tween::LocalRotate(self, 0, 0.2f);
}

void CornSeed::OnRelease() {
    InputsHandler::OnRelease();
    // A miss leaves the spoon enabled and its load showing, ready for another try.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    HideImage();
    CornSeedOnthis->SetEnabled(false);
    cornSeedAddingAnim->SetActive(true);
}

}  // namespace Game
