#pragma once
// PutWaterOnSeed: the watering can. Released anywhere, it goes over the seeds and waters them: the
// seeds shrink into the soil and the sprout grows. Then it reports one part, or, with
// isToShowCornAnim, the sun comes out and the plants' clip grows the corn (the clip reports).

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Game {

class PutWaterOnSeed : public InputsHandler {
    ENGINE_COMPONENT(PutWaterOnSeed, InputsHandler)
    static void Describe(Engine::TypeBuilder<PutWaterOnSeed>& t);

    Engine::Ref<Engine::Transform> StartPoint;
    Engine::Ref<Engine::Transform> EndPoint;
    float RotationValue = 0;
    Engine::Ref<Engine::SceneObject> ParticleObj;
    std::vector<Engine::Ref<Engine::Transform>> targetItem;
    Engine::Ref<Engine::Transform> leaf;
    Engine::Ref<Engine::Transform> ObjPos;
    float TargetItemScale = 1;
    float TimeToScale = 2;
    const Engine::Sprite* ChangeAbleImage = nullptr;
    bool isToShowCornAnim = false;
    Engine::Ref<Engine::SceneObject> rayesAnim;
    Engine::Ref<Engine::SceneObject> Sun;
    Engine::Ref<Engine::Animator> PlantsAnim;

    void OnStart() override;
    void OnRelease() override;

private:
    Engine::Sequence Water();
};

}  // namespace Game
