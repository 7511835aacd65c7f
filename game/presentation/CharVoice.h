#pragma once
// CharVoice: a character's voice, played from animation events when sound is on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class CharVoice : public Engine::Component {
    ENGINE_COMPONENT(CharVoice, Engine::Component)
    static void Describe(Engine::TypeBuilder<CharVoice>& t);

    Engine::Ref<Engine::AudioSource> chrVoice;

    void PlaySound();
};

}  // namespace Game
