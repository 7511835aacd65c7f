#pragma once
// AnimationControler: lets the frames of an animation clip (through animation events) or a button
// raise designer-bound events, play sounds and vibration, and freeze the clip.

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace Engine {
class AudioClip;
}

namespace Game {

class AnimationControler : public Engine::Component {
    ENGINE_COMPONENT(AnimationControler, Engine::Component)
    static void Describe(Engine::TypeBuilder<AnimationControler>& t);

    Engine::EventList OnComplet;
    Engine::EventList AnywareInAnimation;
    const Engine::AudioClip* SingleSound = nullptr;
    const Engine::AudioClip* OtherSingleSound = nullptr;
    const Engine::AudioClip* loopSound = nullptr;
    const Engine::AudioClip* DrinkingOrEating = nullptr;

    void Comlete();
    void InAnimation();
    void LoopVibaration();
    void StopVibaration();
    void PlayVibaration();
    void PlaySound();
    void PaySound();
    void PlaySound1();
    void PlayWorkingSound();
    void StopSound();
    void PlayEatingorDrinking();
    void stopEatingDrinkingSound();
    // Disables the animator of this object: the clip freezes where it is.
    void StopAnimation();
};

}  // namespace Game
