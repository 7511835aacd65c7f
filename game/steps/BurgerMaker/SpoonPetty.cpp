/*
 * Plays the turning of a patty after one tap. OnPress locks dragging and starts Turn, which moves
 * the spoon in, swaps the raw side for the fried one, sends the spoon away and lets the frying run
 * out. The fried patty is handed over only at the end, 4.8 s after the start (0.3 + 1 + 3.5).
 */
#include "game/steps/BurgerMaker/SpoonPetty.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(SpoonPetty)
void SpoonPetty::Describe(Engine::TypeBuilder<SpoonPetty>& t) {
    t.Field("Simple_Petty", &SpoonPetty::Simple_Petty)
        .Field("Ready_Petty", &SpoonPetty::Ready_Petty)
        .Field("Plate_Indi", &SpoonPetty::Plate_Indi)
        .Field("Spoon_Drag", &SpoonPetty::Spoon_Drag)
        .Field("Spoon_Indi", &SpoonPetty::Spoon_Indi)
        .Field("Loading_Panel", &SpoonPetty::Loading_Panel)
        .Field("Loading_Bar_Front", &SpoonPetty::Loading_Bar_Front)
        .Field("Smoke_P", &SpoonPetty::Smoke_P)
        .Plays(Engine::Gesture::Tap, 1);
}

void SpoonPetty::OnPress() {
    InputsHandler::OnPress();
    // From here the tweens in Turn move the spoon, and a drag would work against them.
    canDrag = false;
    StartSequence(Turn());
}

Engine::Sequence SpoonPetty::Turn() {
    // Used again after the waits, so the spoon's object has to outlive the sequence.
    Engine::Transform& spoon = Spoon_Drag->GetTransform();
    Steps::TaskEvent(*this);
    Spoon_Indi->SetActive(false);
    // The spoon's collider and this object's own both go off, so that neither can start a second
    // turn.
    Engine::Require(Spoon_Drag->GetComponent<Engine::BoxCollider2D>()).SetEnabled(false);
    boxCollider2D->SetEnabled(false);
    Tween::LocalMove(spoon, Engine::Vector3{0, 0.44f, 0}, 0.5f);
    Tween::Scale(spoon, 0.7f, 0.3f);
    Audio().PlayDragSound(DragSound, 1, AudioType::Drag);
    co_await Wait(0.3f);

    // The raw side loses its height in the same 0.3 s in which the fried side grows, so the two
    // read as one patty flipping over.
    Tween::Scale(Simple_Petty->GetTransform(), Engine::Vector3{0.35f, 0, 0}, 0.3f);
    Audio().PlayLoopingSound(EffectSound, 1);
    Tween::Scale(Ready_Petty->GetTransform(), Engine::Vector3{0.72f, 0.77f, 0}, 0.3f);
    Loading_Panel->SetActive(true);
    Engine::Require(Loading_Bar_Front->GetComponent<Engine::Animator>()).SetEnabled(true);
    Smoke_P->Play();
    co_await Wait(1);

    Tween::LocalMove(spoon, Engine::Vector3{-4.88f, -0.73f, 0}, 0.5f);
    Tween::LocalRotate(spoon, 0, 0.5f);
    co_await Wait(3.5f);

    // The looping sound is ended here explicitly, before the patty can be picked up.
    Audio().StopSound(AudioType::Loop);
    Loading_Panel->SetActive(false);
    Plate_Indi->SetActive(true);
    Steps::HandOverTo(*Ready_Petty);
    Steps::Report(*this);
}

}  // namespace Game
