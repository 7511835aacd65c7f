#pragma once
// fryControl: sets the frying scene up. When the step starts the pan slides onto the stove and the stove
// button becomes tappable; Stove (bound to the stove button's report) turns the button on, lights the
// fire (with its sound when sound is on) and brings the oil bottle in, then points at it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class fryControl : public Engine::Component {
    ENGINE_COMPONENT(fryControl, Engine::Component)
    static void Describe(Engine::TypeBuilder<fryControl>& t);

    // The two states of the stove button; the off one carries the collider.
    Engine::Ref<Engine::SceneObject> On_Btn;
    Engine::Ref<Engine::SceneObject> Off_Btn;
    // Brought next to the pan.
    Engine::Ref<Engine::SceneObject> Oil_Bottle;
    // The flame.
    Engine::Ref<Engine::SceneObject> Fire;
    Engine::Ref<Engine::SceneObject> Indication_Stove_Btn;
    Engine::Ref<Engine::SceneObject> Indication_Oil_Bottle;
    // The flame's sound.
    Engine::Ref<Engine::AudioSource> Fire_s;
    // Slides into place.
    Engine::Ref<Engine::Transform> Pan;
    // Played as the pan slides in.
    const Engine::AudioClip* DragSound = nullptr;

    void OnStart() override;
    void Stove();

private:
    Engine::Sequence LightStove();
};

}  // namespace Game
