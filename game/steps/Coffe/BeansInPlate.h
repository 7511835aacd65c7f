#pragma once
// BeansInPlate: the tray of wet beans. A tap hides it and starts the tray's animation into the sun,
// whose end calls AfterBowl: the sun comes out, the beans dry (5.5 s on the task dial) and one part is
// reported. The hidden tray keeps its collider, but at scale 0 it takes no press.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class BeansInPlate : public InputsHandler {
    ENGINE_COMPONENT(BeansInPlate, InputsHandler)
    static void Describe(Engine::TypeBuilder<BeansInPlate>& t);

    // The tray's animation, enabled on the tap.
    Engine::Ref<Engine::Animator> Anim;
    // The sun and its rays.
    Engine::Ref<Engine::SceneObject> Rays;
    Engine::Ref<Engine::SceneObject> sun;
    // Wet and dried beans.
    Engine::Ref<Engine::SpriteRenderer> NormalBeans;
    Engine::Ref<Engine::SpriteRenderer> DryBeans;

    void OnPress() override;
    // Starts the drying.
    void AfterBowl();

private:
    Engine::Sequence Dry();
};

}  // namespace Game
