/*
 * Moves the slices in a coroutine started by the tap: MoveSlices pairs board and plate slices by
 * index, starts a jump and waits out its length before the next, while SliceLanded swaps each
 * board slice for its plate slice. The plate's exit and the report follow the loop, so they also
 * run when a list is empty. ActivateAll stands apart from this path and opens the inputs listed in
 * Hides.
 */
#include "game/steps/HotPot/MoveitemsToPlate.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/Jumps.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Ref;
using Engine::Transform;
using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(MoveitemsToPlate)
void MoveitemsToPlate::Describe(Engine::TypeBuilder<MoveitemsToPlate>& t) {
    t.Field("cutPices", &MoveitemsToPlate::cutPices)
        .Field("cutPicesInPlate", &MoveitemsToPlate::cutPicesInPlate)
        .Field("Plate", &MoveitemsToPlate::Plate)
        .Field("Speed", &MoveitemsToPlate::Speed, "seconds")
        .Field("Hides", &MoveitemsToPlate::Hides)
        .Method("ActivateAll", &MoveitemsToPlate::ActivateAll)
        .Plays(Engine::Gesture::Tap, 1);
}

void MoveitemsToPlate::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    StartSequence(MoveSlices());
}

namespace {
// The landing of one slice: a scrape (unless one is already sounding), the board slice hidden, the
// plate slice shown.
Engine::Callback<void()> SliceLanded(Ref<Transform> slice, Ref<Transform> onPlate,
                                     const Engine::AudioClip* sound) {
    return [slice, onPlate, sound] {
        ServiceLocator::Services().Audio().PlayScrachSound(sound, 1, AudioType::Drag);
        // A slice without a sprite renderer of its own is still hidden, by the zero scale below.
        if (auto* sprite = slice->Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
        slice->SetLocalScale(Engine::Vector3{0, 0, 0});
        onPlate->Owner().SetActive(true);
    };
}
}  // namespace

Engine::Sequence MoveitemsToPlate::MoveSlices() {
    // The shorter list sets the number of jumps: five board slices and four plate slices give
    // four, and the fifth slice stays on the board.
    const size_t count = std::min(cutPices.size(), cutPicesInPlate.size());
    for (size_t i = 0; i < count; ++i) {
        Steps::JumpTo(*cutPices[i], cutPicesInPlate[i]->Position(), 2, 1, Speed)
            .OnComplete(SliceLanded(cutPices[i], cutPicesInPlate[i], EffectSound));
        co_await Wait(Speed);
    }
    // With four slices at 0.2 s each, the loop ends at 0.8 s, the plate leaves at 1.4 s and the
    // part is reported at 1.7 s, when the slide is over.
    co_await Wait(0.6f);
    Tween::LocalMoveX(*Plate, -20, 0.3f);
    co_await Wait(0.3f);
    Steps::Report(*this);
}

void MoveitemsToPlate::ActivateAll() {
    for (const auto& collider : Hides) {
        collider->SetEnabled(true);
        // Each collider in Hides must share its object with an InputsHandler, which plays the
        // hint.
        Engine::Require(collider->Owner().GetComponent<InputsHandler>()).ShowHintAnim();
    }
}

}  // namespace Game
