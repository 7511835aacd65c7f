/*
 * Flies the released net onto another object and hands over to that object's animator, with a
 * coroutine timing the change.
 */
#include "game/steps/bobotea/Net.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The drawing order of the held net, above the scene.
constexpr int kNetHeldOrder = 20;
}  // namespace

ENGINE_REGISTER(Net)
void Net::Describe(Engine::TypeBuilder<Net>& t) {
    t.Field("AnimationObj", &Net::AnimationObj).Plays(Engine::Gesture::Release, 0).Target("AnimationObj");
}

void Net::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kNetHeldOrder);
}

void Net::OnRelease() {
    InputsHandler::OnRelease();
    // Input is shut off before the flight, so that a new press does not grab the net or start
    // GoToWork again.
    boxCollider2D->SetEnabled(false);
    canDrag = false;
    StartSequence(GoToWork());
}

Engine::Sequence Net::GoToWork() {
    Engine::Transform& self = GetTransform();
    Engine::Tween::Move(self, AnimationObj->GetTransform().Position(), 0.5f);
    // Move and turn run side by side, so the single 0.5 s wait covers both.
    Engine::Tween::Rotate(self, 0, 0.5f);
    co_await Engine::Wait(0.5f);
    HideImage();
    // Enabled only after the net is hidden, so the two are not shown working together.
    Engine::Require(AnimationObj->GetComponent<Engine::Animator>()).SetEnabled(true);
}

}  // namespace Game
