#pragma once
// StoveOff: the stove's knob at the end of the frying, tapped: the flame goes out, the stove's noise
// stops when sound is on, the knob shows its off look and one part is reported. Its hints show as soon
// as it starts.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class StoveOff : public InputsHandler {
    ENGINE_COMPONENT(StoveOff, InputsHandler)
    static void Describe(Engine::TypeBuilder<StoveOff>& t);

    Engine::Ref<Engine::SpriteRenderer> Flam;
    Engine::Ref<Engine::SceneObject> stoveSound;
    // The knob's look after switching off.
    const Engine::Sprite* OnBtn = nullptr;

    void OnStart() override;
    void OnPress() override;
};

}  // namespace Game
