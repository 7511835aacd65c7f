#pragma once
// BreadFlour: the flour shaker. Pressed, the layer it dusts fades in and the shaker takes its held size;
// released (anywhere; a plain tap does it too), it goes over the stick, tips and shakes out the flour
// while the coat grows (and the dusting layer shrinks away), tips back, leaves to the right and reports
// one part. Without a dusting layer only the layer's part of it is skipped. PlaySnd and ShowTimerClock
// are entry points for the level's clips.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Game {

class BreadFlour : public InputsHandler {
    ENGINE_COMPONENT(BreadFlour, InputsHandler)
    static void Describe(Engine::TypeBuilder<BreadFlour>& t);

    // Not read.
    Engine::Ref<Engine::Transform> StartPoint;
    // Where the shaker tips (its local position is used).
    Engine::Ref<Engine::Transform> EndPoint;
    float RotationValue = 0;
    // The falling flour.
    Engine::Ref<Engine::SceneObject> ParticleObj;
    // The coat that grows while the flour falls.
    Engine::Ref<Engine::Transform> targetItem;
    float TargetItemScale = 1;
    float TimeToScale = 2;
    // The shaker's scale while held.
    float ThisItemScale = 1;
    // The shaker while it sprinkles.
    const Engine::Sprite* ChangeAbleImage = nullptr;
    // Optional: a dusting layer that fades in on press and shrinks away while sprinkling.
    Engine::Ref<Engine::Transform> objctLayer;

    void OnPress() override;
    void OnRelease() override;
    void PlaySnd();
    void ShowTimerClock();

private:
    Engine::Sequence Sprinkle();
};

}  // namespace Game
