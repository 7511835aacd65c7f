#pragma once
// ReleaseStep: an object that acts when released, wherever (a plain tap starts it too): it disables
// itself, goes to its target, shows its result objects, hides itself and reports one part.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class ReleaseStep : public InputsHandler {
    ENGINE_COMPONENT(ReleaseStep, InputsHandler)
    static void Describe(Engine::TypeBuilder<ReleaseStep>& t);

    Engine::Ref<Engine::Transform> Targetbase;
    float moveTime = 0.5f;
    float waitAfterMove = 0.5f;
    std::vector<Engine::Ref<Engine::SceneObject>> results;

    void OnRelease() override;

private:
    Engine::Sequence Act();
};

}  // namespace Game
