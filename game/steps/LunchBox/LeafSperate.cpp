/*
 * Locks the leaf on a tap, plays its sound and lets a sequence carry it to the plate.
 */
#include "game/steps/LunchBox/LeafSperate.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(LeafSperate)
void LeafSperate::Describe(Engine::TypeBuilder<LeafSperate>& t) {
    t.Field("leafSperates", &LeafSperate::leafSperates)
        .Field("isCollected", &LeafSperate::isCollected)
        .Field("LeafsInPlate", &LeafSperate::LeafsInPlate)
        .Plays(Engine::Gesture::Tap, 1);
}

void LeafSperate::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    StartSequence(ToThePlate());
}

Engine::Sequence LeafSperate::ToThePlate() {
    // The flag and the report wait for the jump to end. No check of leafSperates follows, so three
    // tapped leaves give three parts, in whatever order they land.
    co_await Steps::JumpOnto(*this, LeafsInPlate, 2);
    isCollected = true;
    Steps::Report(*this);
}

}  // namespace Game
