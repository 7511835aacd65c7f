/*
 * Hides the cob on a tap, shows its falling kernels with a looping sound, and finishes in a
 * delayed call to Check. That call stops the sound and reports.
 */
#include "game/steps/PopCorn/ColletCornSeed.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(ColletCornSeed)
void ColletCornSeed::Describe(Engine::TypeBuilder<ColletCornSeed>& t) {
    t.Field("colletCornSeeds", &ColletCornSeed::colletCornSeeds)
        .Field("Seeds", &ColletCornSeed::Seeds)
        .Field("isCollected", &ColletCornSeed::isCollected)
        .Field("isChecked", &ColletCornSeed::isChecked)
        .Method("Check", &ColletCornSeed::Check)
        .Plays(Engine::Gesture::Tap, 1);
}

void ColletCornSeed::OnPress() {
    InputsHandler::OnPress();
    isCollected = false;
    Steps::DisableSelf(*this);
    HideImage();
    Seeds->SetActive(true);
    Audio().PlayLoopingSoundFor(*this, EffectSound, 1);
    // Check is found by this string, which must match the name registered in Describe. The delay
    // is also the length of the sound, as Check is what ends it.
    Invoke("Check", 1.5f);
}

void ColletCornSeed::Check() {
    // Stopped before the early returns, so the loop ends even when no part is reported.
    Audio().StopLoopingSoundOf(*this);
    if (isChecked) return;
    // Only whether every cob of the step still exists is asked, not how far the others are.
    for (const Engine::Ref<ColletCornSeed>& cob : colletCornSeeds)
        if (!cob) return;
    // Set before reporting, so a repeated call to Check cannot report a second time.
    isChecked = true;
    Steps::Report(*this);
}

}  // namespace Game
