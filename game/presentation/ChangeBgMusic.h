#pragma once
// ChangeBgMusic: a level's own music. When its level starts, and whenever ChangeMusic is called, the
// music channel switches to `NewBgSound` at full volume, if music is on.

#include "engine/core/Component.h"

namespace Engine {
class AudioClip;
}

namespace Game {

class ChangeBgMusic : public Engine::Component {
    ENGINE_COMPONENT(ChangeBgMusic, Engine::Component)
    static void Describe(Engine::TypeBuilder<ChangeBgMusic>& t);

    const Engine::AudioClip* NewBgSound = nullptr;

    void ChangeMusic();

protected:
    void OnStart() override { ChangeMusic(); }
};

}  // namespace Game
