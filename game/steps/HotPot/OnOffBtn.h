#pragma once
// OnOffBtn: the stove's switch. A tap shows the pot, lights the flame (its fire noise only with sound
// on), turns the knob a quarter to the right and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class OnOffBtn : public InputsHandler {
    ENGINE_COMPONENT(OnOffBtn, InputsHandler)
    static void Describe(Engine::TypeBuilder<OnOffBtn>& t);

    // The flame.
    Engine::Ref<Engine::Animator> PlayFire;
    // The pot, shown.
    Engine::Ref<Engine::SceneObject> Kattel;
    // The fire's sound object: its looping source plays while it is active.
    Engine::Ref<Engine::SceneObject> fireSound;

    void OnPress() override;
};

}  // namespace Game
