#pragma once
// CharacterHandler: the woman and the baby of a level: once the fireplace or the sink has been dealt
// with (stored "FirePlace_Comp" or "SinkComp" is 1), the crying and shivering stop and both sigh.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Game {

class CharacterHandler : public Engine::Component {
    ENGINE_COMPONENT(CharacterHandler, Engine::Component)
    static void Describe(Engine::TypeBuilder<CharacterHandler>& t);

    Engine::Ref<Engine::Animator> Woman;
    Engine::Ref<Engine::Animator> Baby;
    Engine::Ref<Engine::AudioSource> SighSound;
    Engine::Ref<Engine::AudioSource> FreezeSound;
    Engine::Ref<Engine::AudioSource> CrySound;

    void OnStart() override;
};

}  // namespace Game
