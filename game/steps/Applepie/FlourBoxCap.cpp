/*
 * Opens the box as a timed sequence started by the release. Tweens run on their own, so the waits
 * between them set the pace: 0.2 + 0.3 + 0.1 + 0.2 s, with the part reported after about 0.8 s.
 * The component disables itself first, so another release does not start a second run.
 */
#include "game/steps/Applepie/FlourBoxCap.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(FlourBoxCap)
void FlourBoxCap::Describe(Engine::TypeBuilder<FlourBoxCap>& t) {
    t.Field("spoon", &FlourBoxCap::spoon)
        .Field("FlourOnSpoon", &FlourBoxCap::FlourOnSpoon)
        .Plays(Engine::Gesture::Release, 1);
}

void FlourBoxCap::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(OpenBox());
}

Engine::Sequence FlourBoxCap::OpenBox() {
    Engine::Transform& lid = GetTransform();
    Tween::LocalMoveY(lid, 1, 0.2f);
    co_await Wait(0.2f);
    Tween::LocalMoveX(lid, -6, 0.3f);
    co_await Wait(0.3f);

    HideImage();
    spoon->SetActive(true);
    Engine::Transform& spoonTransform = spoon->GetTransform();
    Tween::LocalRotate(spoonTransform, -10, 0.2f);
    co_await Wait(0.1f);

    // Started 0.1 s into a 0.2 s dip, so the spoon turns back early while the flour fades in.
    Tween::LocalRotate(spoonTransform, 0, 0.2f);
    Tween::Fade(*FlourOnSpoon, 1, 0.2f);
    co_await Wait(0.2f);
    Steps::Report(*this);
}

}  // namespace Game
