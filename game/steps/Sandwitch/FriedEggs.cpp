/*
 * Takes an egg from the drag to the fried picture in two separate stages. A release over the slot
 * locks the egg and shows the cracking object; AfterEggBroken, registered by name for a call from
 * outside, then starts the timed Fry sequence. Fry ends by invoking OnCompelte, so whatever
 * follows the frying hangs on that event.
 */
#include "game/steps/Sandwitch/FriedEggs.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
constexpr int kHeldEggOrder = 30;
}

ENGINE_REGISTER(FriedEggs)
void FriedEggs::Describe(Engine::TypeBuilder<FriedEggs>& t) {
    t.Field("AnimatedEgg", &FriedEggs::AnimatedEgg)
        .Field("FriedEgg", &FriedEggs::FriedEgg)
        .Field("SimpleEgg", &FriedEggs::SimpleEgg)
        .Field("OnCompelte", &FriedEggs::OnCompelte)
        .Field("OilBubbleParticles", &FriedEggs::OilBubbleParticles)
        .Field("FirAnim", &FriedEggs::FirAnim)
        .Method("AfterEggBroken", &FriedEggs::AfterEggBroken)
        .RunsOnce()
        .Plays(Engine::Gesture::DragToSlot, 0);
}

void FriedEggs::OnPress() {
    InputsHandler::OnPress();
    Steps::RaiseOrder(*this, kHeldEggOrder);
}

void FriedEggs::OnRelease() {
    InputsHandler::OnRelease();
    // A missed drop leaves before anything changes, so the egg can be dragged again.
    if (!_positionHandler().IsPosFound()) return;
    canDrag = false;
    HideImage();
    boxCollider2D->SetEnabled(false);
    AnimatedEgg->SetActive(true);
}

void FriedEggs::AfterEggBroken() {
    StartSequence(Fry());
}

// The waits add up to the dial's 3 s: bubbles alone for 1 s, a 1 s cross-fade, then 1 s more of
// bubbles over the fried egg.
Engine::Sequence FriedEggs::Fry() {
    Steps::ShowTaskTime(3);
    OilBubbleParticles->SetActive(true);
    co_await Engine::Wait(1);

    FirAnim->SetActive(true);
    Engine::Tween::Fade(*SimpleEgg, 0, 1);
    Engine::Tween::Fade(*FriedEgg, 1, 1);
    co_await Engine::Wait(2);

    OilBubbleParticles->SetActive(false);
    OnCompelte.Invoke();
}

}  // namespace Game
