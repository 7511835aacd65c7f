#pragma once
// AddSeed: the seed bag. Released anywhere, it goes over the dug holes, tips and shakes seeds into the
// first three of them, and goes to its resting place; one part.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Game {

class AddSeed : public InputsHandler {
    ENGINE_COMPONENT(AddSeed, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddSeed>& t);

    // Seeds the bag sows: the first this many entries of targetItem.
    static constexpr size_t kSeeds = 3;

    Engine::Ref<Engine::Transform> StartPoint;
    Engine::Ref<Engine::Transform> EndPoint;
    float RotationValue = 0;
    Engine::Ref<Engine::SceneObject> ParticleObj;
    // The seeds in the soil (scale 0 until sown).
    std::vector<Engine::Ref<Engine::Transform>> targetItem;
    Engine::Ref<Engine::Transform> ObjPos;
    float TargetItemScale = 1;
    float TimeToScale = 2;
    const Engine::Sprite* ChangeAbleImage = nullptr;

    void OnStart() override;
    void OnRelease() override;
};

}  // namespace Game
