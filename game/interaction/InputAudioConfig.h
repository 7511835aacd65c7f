#pragma once
// InputAudioConfig: a settings asset with the four sounds of an interactive object.

#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class AudioClip;
}

namespace Game {

struct InputAudioConfig {
    ENGINE_RECORD(InputAudioConfig)
    static void Describe(Engine::TypeBuilder<InputAudioConfig>& t);

    const Engine::AudioClip* PickSound = nullptr;
    const Engine::AudioClip* DropSound = nullptr;
    const Engine::AudioClip* DragSound = nullptr;
    const Engine::AudioClip* EffectSound = nullptr;
};

}  // namespace Game
