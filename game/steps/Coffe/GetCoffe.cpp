/*
 * Picks a cherry on press and drops it into the basket on release. The instances share the tree,
 * the basket and the getCoffes list, through which each release checks whether others are left.
 */
#include "game/steps/Coffe/GetCoffe.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(GetCoffe)
void GetCoffe::Describe(Engine::TypeBuilder<GetCoffe>& t) {
    t.Field("TreeAnim", &GetCoffe::TreeAnim)
        .Field("basketAnim", &GetCoffe::basketAnim)
        .Field("BasketItem", &GetCoffe::BasketItem)
        .Field("Particle", &GetCoffe::Particle)
        .Field("getCoffes", &GetCoffe::getCoffes)
        .Field("isItemSelected", &GetCoffe::isItemSelected)
        .Field("leaves", &GetCoffe::leaves)
        .Field("istoshowEvent", &GetCoffe::istoshowEvent)
        .Plays(Engine::Gesture::Tap, 1)
        .GroupActiveAtStart("getCoffes", "istoshowEvent");
}

void GetCoffe::OnStart() {
    InputsHandler::OnStart();
    if (istoshowEvent) BaseInputHandler::StartFunc();
}

void GetCoffe::OnPress() {
    InputsHandler::OnPress();
    // A repeated press must not replay the burst, the shake and the leaves.
    if (isItemSelected) return;
    isItemSelected = true;
    Particle->Play();
    Steps::Restart(*TreeAnim);
    leaves->Play();
}

void GetCoffe::OnRelease() {
    InputsHandler::OnRelease();
    // Must come before the loop below: this cherry is in getCoffes too, and while still draggable
    // it would keep the basket from leaving.
    Steps::DisableSelf(*this);
    Steps::Restart(*basketAnim);
    BasketItem->SetActive(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    HideImage();
    Steps::Report(*this);
    // With three cherries, the first two releases return here and the third goes on to the jump,
    // which starts after 1 s and ends at 1.5 s.
    for (const Engine::Ref<GetCoffe>& cherry : getCoffes)
        if (cherry->canDrag) return;
    Engine::Tween::LocalJump(basketAnim->GetTransform(), Engine::Vector3{10, -3.36f, 0}, 1, 1, 0.5f)
        .SetDelay(1);
}

}  // namespace Game
