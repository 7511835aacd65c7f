#pragma once
// AddOnBowl: the finished salad. Released anywhere, it goes into the serving bowl, which then slides
// away to the left; one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class AddOnBowl : public InputsHandler {
    ENGINE_COMPONENT(AddOnBowl, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddOnBowl>& t);

    Engine::Ref<Engine::Transform> Bowl;
    Engine::Ref<Engine::SceneObject> ItemInBowl;

    void OnRelease() override;

private:
    Engine::Sequence Serve();
};

}  // namespace Game
