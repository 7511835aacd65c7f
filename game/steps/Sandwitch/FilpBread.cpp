/*
 * Passes control along a chain: OnRelease turns the flip object on, ShowTimer is called from its
 * clip, and a delayed call then runs CompletTheTask. The report sits at the end of that chain, so
 * a flip clip that never calls ShowTimer leaves the step unfinished.
 */
#include "game/steps/Sandwitch/FilpBread.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
constexpr int kHeldBreadSpatulaOrder = 10;
}

ENGINE_REGISTER(FilpBread)
void FilpBread::Describe(Engine::TypeBuilder<FilpBread>& t) {
    t.Field("thisSpoon", &FilpBread::thisSpoon)
        .Field("FlipAnimation", &FilpBread::FlipAnimation)
        .Field("OldAnim", &FilpBread::OldAnim)
        .Field("Oil", &FilpBread::Oil)
        .Method("ShowTimer", &FilpBread::ShowTimer)
        .Reports(1)
        .RunsOnce()
        .Method("CompletTheTask", &FilpBread::CompletTheTask)
        .Reports(1)
        .RunsOnce()
        .Plays(Engine::Gesture::Release, 0);
}

void FilpBread::OnPress() {
    InputsHandler::OnPress();
    thisSpoon->sortingOrder = kHeldBreadSpatulaOrder;
}

void FilpBread::OnRelease() {
    InputsHandler::OnRelease();
    boxCollider2D->SetEnabled(false);
    canDrag = false;
    HideImage();
    OldAnim->SetActive(false);
    FlipAnimation->SetActive(true);
}

void FilpBread::ShowTimer() {
    Steps::ShowTaskTime(2);
    // The extra 0.1 s lets the 2 s dial run out first. The method is given by name, so renaming it
    // means changing this text and its entry in Describe.
    Invoke("CompletTheTask", 2.1f);
}

void FilpBread::CompletTheTask() {
    // The fade is not awaited: the part is reported while the oil is still fading.
    Engine::Tween::Fade(*Oil, 0, 0.5f);
    Steps::Report(*this);
}

}  // namespace Game
