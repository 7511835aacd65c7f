#pragma once
// AddWaterWithAnim: the milk pack. Released (anywhere; a plain tap does it too), it goes to the pouring
// position, opens and tilts, pours with a shake while the milk rises in the bowl, tilts back and leaves
// to the side; the bowl is then recentred. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Game {

class AddWaterWithAnim : public InputsHandler {
    ENGINE_COMPONENT(AddWaterWithAnim, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddWaterWithAnim>& t);

    // The pouring position (its local position is used).
    Engine::Ref<Engine::Transform> EndPoint;
    // Degrees of tilt while pouring.
    float RotationValue = 0;
    // The pouring stream.
    Engine::Ref<Engine::Animator> WaterAnim;
    // Splash particles.
    Engine::Ref<Engine::SceneObject> particle;
    // The liquid growing in the bowl.
    Engine::Ref<Engine::Transform> targetItem;
    float TargetItemScale = 1;
    // Pouring time in seconds.
    float TimeToScale = 2;
    // World X the pack leaves to.
    float MilkPackBackPos = 20;
    // The opened pack.
    const Engine::Sprite* ChangeAbleImage = nullptr;
    // The bowl, brought to local (0, 0, 0) at the end.
    Engine::Ref<Engine::Transform> Bowl;

    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence PourMilk();
};

}  // namespace Game
