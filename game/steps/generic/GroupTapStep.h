#pragma once
// GroupTapStep: one of several objects that make one part together: each acts on its own tap (it
// disables itself and shows its results); the last of the group to act reports the part.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Game {

class GroupTapStep : public InputsHandler {
    ENGINE_COMPONENT(GroupTapStep, InputsHandler)
    static void Describe(Engine::TypeBuilder<GroupTapStep>& t);

    // Every member of the group, this one included.
    std::vector<Engine::Ref<GroupTapStep>> group;
    std::vector<Engine::Ref<Engine::SceneObject>> results;
    const Engine::Sprite* ChangeShape = nullptr;
    bool isDone = false;

    void OnPress() override;
};

}  // namespace Game
