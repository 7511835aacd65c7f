/*
 * Lets the grapes of a bunch settle among themselves which one reports. Each release marks its own
 * grape and checks the flags of the whole list, while the jump runs on and its GrapeLanded
 * callback swaps the flying grape for the placed one.
 */
#include "game/steps/IceCream/grapes.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/Jumps.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(grapes)
void grapes::Describe(Engine::TypeBuilder<grapes>& t) {
    t.Field("grapesImage", &grapes::grapesImage)
        .Field("isCollected", &grapes::isCollected)
        .Field("targetObj", &grapes::targetObj)
        .Field("GrapesAnim", &grapes::GrapesAnim)
        .Plays(Engine::Gesture::Release, 1)
        .Target("targetObj")
        .ReportsPerGroup("grapesImage");
}

void grapes::OnPress() {
    InputsHandler::OnPress();
    HideHints();
    // A wobble stopped half-way starts again from its rest pose.
    if (!GrapesAnim->IsEnabled()) GrapesAnim->Rebind();
    GrapesAnim->SetEnabled(true);
}

namespace {
Engine::Callback<void()> GrapeLanded(Engine::Ref<grapes> grape) {
    return [grape] {
        grape->GrapesAnim->SetEnabled(false);
        grape->targetObj->Owner().SetActive(true);
        grape->Owner().SetActive(false);
    };
}
}  // namespace

void grapes::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    // Set before the AllDone check below, since this grape is in the list too; otherwise the last
    // release would not find the bunch complete.
    isCollected = true;
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    Steps::JumpTo(GetTransform(), targetObj->Position(), 3, 1, 0.2f)
        .OnComplete(GrapeLanded(Engine::Ref<grapes>(this)));
    // In a bunch of three, the first two releases find a flag still false and the third reports,
    // 0.2 s before its grape lands.
    if (Steps::AllDone(grapesImage, [](const grapes& g) { return g.isCollected; })) Steps::Report(*this);
}

}  // namespace Game
