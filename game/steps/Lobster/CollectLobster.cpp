/*
 * Catches one lobster per tap in a timed chain. OnPress marks this lobster caught, turns off the
 * colliders of the whole pool and sets the net's bool; two delayed calls then swap the water and
 * net sprites and finish the catch.
 */
#include "game/steps/Lobster/CollectLobster.h"

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CollectLobster)
void CollectLobster::Describe(Engine::TypeBuilder<CollectLobster>& t) {
    t.Field("AnimName", &CollectLobster::AnimName)
        .Field("collectLobsters", &CollectLobster::collectLobsters)
        .Field("isCollected", &CollectLobster::isCollected)
        .Field("CollectEffect", &CollectLobster::CollectEffect)
        .Field("lobsterInNet", &CollectLobster::lobsterInNet)
        .Field("lobsterInWater", &CollectLobster::lobsterInWater)
        .Field("CharAnim", &CollectLobster::CharAnim)
        .Method("ShowLobster", &CollectLobster::ShowLobster)
        .Method("SetFalseAnimation", &CollectLobster::SetFalseAnimation)
        .Method("ShowHappyChr", &CollectLobster::ShowHappyChr)
        .Method("Colliders", &CollectLobster::Colliders)
        .Plays(Engine::Gesture::Tap, 1);
}

void CollectLobster::OnPress() {
    InputsHandler::OnPress();
    // SetFalseAnimation turns the colliders of caught lobsters back on too, so this check is what
    // keeps a second tap on one from reporting again.
    if (isCollected) return;
    Steps::DisableSelf(*this);
    isCollected = true;
    Colliders(false);
    CollectEffect->SetBool(AnimName, true);
    // The methods are given by name, so renaming one means changing its string as well. The
    // sprites swap 0.8 s before the catch ends.
    Invoke("ShowLobster", 0.5f);
    Invoke("SetFalseAnimation", 1.3f);
}

void CollectLobster::ShowLobster() {
    lobsterInNet->SetEnabled(true);
    lobsterInWater->SetEnabled(false);
}

void CollectLobster::SetFalseAnimation() {
    Steps::Report(*this);
    CollectEffect->SetBool(AnimName, false);
    Colliders(true);
}

void CollectLobster::ShowHappyChr() {
    // isCollected is set at the tap, so the last lobster already counts here while its catch is
    // still running.
    if (Steps::AllDone(collectLobsters, [](const CollectLobster& l) { return l.isCollected; }))
        CharAnim->SetBool("isHappy", true);
}

void CollectLobster::Colliders(bool value) {
    for (const auto& lobster : collectLobsters)
        lobster->boxCollider2D->SetEnabled(value);
}

}  // namespace Game
