#pragma once
// particlesSound: switches on a sound object (one that plays when it becomes active) together with an
// effect, when sound is on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class particlesSound : public Engine::Component {
    ENGINE_COMPONENT(particlesSound, Engine::Component)
    static void Describe(Engine::TypeBuilder<particlesSound>& t);

    Engine::Ref<Engine::SceneObject> chrVoice;

    void PlaySound();
};

}  // namespace Game
