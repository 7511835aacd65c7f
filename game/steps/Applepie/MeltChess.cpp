/*
 * Plays the melting as one timed sequence after the release, with the component disabled first so
 * it runs once. The waits add up to about 2.8 s before the part is reported.
 */
#include "game/steps/Applepie/MeltChess.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(MeltChess)
void MeltChess::Describe(Engine::TypeBuilder<MeltChess>& t) {
    t.Field("EndPoint", &MeltChess::EndPoint)
        .Field("RotationValue", &MeltChess::RotationValue, "degrees")
        .Field("AnimObj", &MeltChess::AnimObj)
        .Field("chessHolder", &MeltChess::chessHolder)
        .Plays(Engine::Gesture::Release, 1)
        .Target("EndPoint");
}

void MeltChess::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Melt());
}

Engine::Sequence MeltChess::Melt() {
    Engine::Transform& self = GetTransform();
    co_await Wait(0.1f);
    // EndPoint's local position is used as this object's own, so both need parents that share the
    // same space.
    Tween::LocalMove(self, EndPoint->LocalPosition(), 0.5f);
    co_await Wait(0.5f);
    Tween::LocalRotate(self, RotationValue, 0.2f);
    // The tilt takes 0.2 s; the extra 0.1 s holds it before the cheese melts.
    co_await Wait(0.3f);

    AnimObj->SetActive(true);
    Engine::Require(AnimObj->GetComponent<Engine::Animator>()).SetEnabled(true);
    chessHolder->SetActive(false);
    co_await Wait(0.7f);

    Tween::LocalRotate(self, 0, 0.2f);
    co_await Wait(0.2f);
    // OutBack overshoots x = 20 and then settles there.
    Tween::MoveX(self, 20, 1).SetEase(Engine::Ease::OutBack);
    co_await Wait(1);
    Steps::Report(*this);
}

}  // namespace Game
