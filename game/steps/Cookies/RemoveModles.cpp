/*
 * Lifts one mould at a time out of a group. OnPress marks this mould and switches the others off,
 * Lift moves it away and reports, and ActivateAll then frees those still in place.
 */
#include "game/steps/Cookies/RemoveModles.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(RemoveModles)
void RemoveModles::Describe(Engine::TypeBuilder<RemoveModles>& t) {
    t.Field("moldShapes", &RemoveModles::moldShapes)
        .Field("isRemoved", &RemoveModles::isRemoved)
        .Method("ActivateAll", &RemoveModles::ActivateAll)
        .Plays(Engine::Gesture::Tap, 1);
}

void RemoveModles::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    // Set before the lift, as ActivateAll reads it to decide which moulds stay off.
    isRemoved = true;
    DeActivateAll();
    StartSequence(Lift());
}

Engine::Sequence RemoveModles::Lift() {
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    Tween::LocalMoveY(*moldShapes, moldShapes->LocalPosition().y + 1, 0.3f);
    co_await Wait(0.3f);
    // Relative to where the mould stands: x 2 would become 12. The total of 0.6 s passes before
    // the report.
    Tween::LocalMoveX(*moldShapes, moldShapes->LocalPosition().x + 10, 0.3f);
    co_await Wait(0.3f);
    Steps::Report(*this);
    ActivateAll();
}

void RemoveModles::ActivateAll() {
    for (const auto& collider : Hides) {
        // Each collider in Hides must sit on an object with an InputsHandler. Handlers of another
        // kind fail the cast below and are always switched on.
        auto& other = Engine::Require(collider->Owner().GetComponent<InputsHandler>());
        if (auto* mould = dynamic_cast<RemoveModles*>(&other); mould && mould->isRemoved) continue;
        collider->SetEnabled(true);
        other.ShowHintAnim();
    }
}

}  // namespace Game
