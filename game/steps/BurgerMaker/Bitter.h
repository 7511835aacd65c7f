#pragma once
// Bitter: the beater, dragged into the mixing bowl (it is usable as soon as it is shown). There it
// vanishes into the beating animation, with its sound and an animated bar; LoadNextTask, 6.1 s after the
// drop whatever the animation does, reports one part. The beater's sound object is shown only when the
// player has sound on.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class Bitter : public InputsHandler {
    ENGINE_COMPONENT(Bitter, InputsHandler)
    static void Describe(Engine::TypeBuilder<Bitter>& t);

    static constexpr float kBeatingSeconds = 6.1f;

    Engine::Ref<Engine::SceneObject> Current_Indi;
    // The unbeaten meat, hidden.
    Engine::Ref<Engine::SceneObject> Current_Meat;
    // The beating animation (an object with an animator).
    Engine::Ref<Engine::SceneObject> Meat_Anim;
    // The beater's sound object, shown while beating.
    Engine::Ref<Engine::SceneObject> Bitter_Sound;
    // The animated progress bar (an object with an animator).
    Engine::Ref<Engine::SceneObject> Bar_Panel_Front;

    void OnStart() override;
    void OnDrag() override;
    void LoadNextTask();

private:
    void Beat();
};

}  // namespace Game
