#pragma once
// TouchMoveObject: a target that follows the finger: while a touch exists the target moves under it
// (at its own depth), and it shows while the pointer is held.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class TouchMoveObject : public Engine::Component {
    ENGINE_COMPONENT(TouchMoveObject, Engine::Component)
    static void Describe(Engine::TypeBuilder<TouchMoveObject>& t);

    Engine::Ref<Engine::SceneObject> targetObject;

    void OnUpdate() override;

private:
    void MoveTo(Engine::Vector2 screen);
};

}  // namespace Game
