#pragma once
// StoveOn: the stove's knob, tapped: the flame lights, the pan appears, the stove's noise starts when
// sound is on, the knob hides and one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class StoveOn : public InputsHandler {
    ENGINE_COMPONENT(StoveOn, InputsHandler)
    static void Describe(Engine::TypeBuilder<StoveOn>& t);

    // The pan, shown when the stove is lit.
    Engine::Ref<Engine::SceneObject> Pan;
    Engine::Ref<Engine::SpriteRenderer> Flam;
    // Carries the stove's looping noise: it plays while the object is active.
    Engine::Ref<Engine::SceneObject> stoveSound;

    void OnPress() override;
};

}  // namespace Game
