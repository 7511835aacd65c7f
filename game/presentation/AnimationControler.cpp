/*
 * Turns calls made by name into raised events, sounds, vibration and a stopped animator. The
 * methods keep no state between calls: each one forwards a clip or a command to the audio or
 * vibration service, which must be registered by then. Looping effects come in pairs, one method
 * to start and another to stop.
 */
#include "game/presentation/AnimationControler.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"

namespace Game {

namespace {
// Fetched on each call because the locator's record is replaced at each load; a kept reference
// would still point at the earlier one.
IAudioService& ControlerAudio() {
    return ServiceLocator::Services().Audio();
}
IVibrationService& ControlerVibration() {
    return ServiceLocator::Services().Vibration();
}
}  // namespace

ENGINE_REGISTER(AnimationControler)
void AnimationControler::Describe(Engine::TypeBuilder<AnimationControler>& t) {
    using A = AnimationControler;
    // The odd spellings are part of the registered names: a binding made under one of them would
    // lose its method if the string were corrected.
    t.Field("OnComplet", &A::OnComplet)
        .Field("AnywareInAnimation", &A::AnywareInAnimation)
        .Field("SingleSound", &A::SingleSound)
        .Field("OtherSingleSound", &A::OtherSingleSound)
        .Field("loopSound", &A::loopSound)
        .Field("DrinkingOrEating", &A::DrinkingOrEating)
        .Method("Comlete", &A::Comlete)
        .Method("InAnimation", &A::InAnimation)
        .Method("LoopVibaration", &A::LoopVibaration)
        .Method("StopVibaration", &A::StopVibaration)
        .Method("PlayVibaration", &A::PlayVibaration)
        .Method("PlaySound", &A::PlaySound)
        .Method("PaySound", &A::PaySound)
        .Method("PlaySound1", &A::PlaySound1)
        .Method("PlayWorkingSound", &A::PlayWorkingSound)
        .Method("StopSound", &A::StopSound)
        .Method("PlayEatingorDrinking", &A::PlayEatingorDrinking)
        .Method("stopEatingDrinkingSound", &A::stopEatingDrinkingSound)
        .Method("StopAnimation", &A::StopAnimation);
}

void AnimationControler::Comlete() {
    OnComplet.Invoke();
}
void AnimationControler::InAnimation() {
    AnywareInAnimation.Invoke();
}
void AnimationControler::LoopVibaration() {
    ControlerVibration().PlayloopVibration();
}
void AnimationControler::StopVibaration() {
    ControlerVibration().StopVibration();
}
void AnimationControler::PlayVibaration() {
    ControlerVibration().playVibration();
}
void AnimationControler::PlaySound() {
    ControlerAudio().PlaySound(SingleSound, 1, AudioType::Sound);
}
// Plays SingleSound as well, under a second registered name.
void AnimationControler::PaySound() {
    PlaySound();
}
void AnimationControler::PlaySound1() {
    ControlerAudio().PlaySound(OtherSingleSound, 1, AudioType::Sound);
}
void AnimationControler::PlayWorkingSound() {
    ControlerAudio().PlayLoopingSound(loopSound, 1);
}
// Addresses the Loop channel only; the single sounds go to the Sound channel, and the eating and
// drinking sound has its own stop method.
void AnimationControler::StopSound() {
    ControlerAudio().StopSound(AudioType::Loop);
}
void AnimationControler::PlayEatingorDrinking() {
    ControlerAudio().PlayEatingAndDrinkingSound(DrinkingOrEating, 0.2f);
}
void AnimationControler::stopEatingDrinkingSound() {
    ControlerAudio().StopEatingAndDrinkingSound();
}
// The object must have an Animator. Nothing in this class enables it again, so resuming the clip
// is up to other code.
void AnimationControler::StopAnimation() {
    Engine::Require(Owner().GetComponent<Engine::Animator>()).SetEnabled(false);
}

}  // namespace Game
