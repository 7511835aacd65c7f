#pragma once
// CollectNoodle: the strainer. Released (anywhere; a plain tap does it too), it gives way to its clip,
// which lifts the noodles out of the pot: the noodles in the pot go, the water shows and the bowl's
// own clip stops. It reports nothing itself: the strainer clip's end does; MoveBowl takes the
// strainer away.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class CollectNoodle : public InputsHandler {
    ENGINE_COMPONENT(CollectNoodle, InputsHandler)
    static void Describe(Engine::TypeBuilder<CollectNoodle>& t);

    // The noodles lying in the pot.
    Engine::Ref<Engine::SpriteRenderer> NodelInBowl;
    // The strainer's clip.
    Engine::Ref<Engine::Animator> NoodleCollection;
    Engine::Ref<Engine::SceneObject> water;
    Engine::Ref<Engine::SceneObject> BowlAnim;

    void OnRelease() override;
    // The strainer's clip object slides away to the right.
    void MoveBowl();
};

}  // namespace Game
