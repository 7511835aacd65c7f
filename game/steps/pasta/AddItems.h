#pragma once
// AddItems: a jug or packet poured into the bowl. Released (anywhere; a plain tap does it too), it goes
// to the bowl, opens and tilts, pours with a shake while the content grows, tilts back and leaves to
// its world position MilkPackBackPos. One part.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Game {

class AddItems : public InputsHandler {
    ENGINE_COMPONENT(AddItems, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddItems>& t);

    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> StartPoint;
    // The pouring position (its local position is used).
    Engine::Ref<Engine::Transform> EndPoint;
    // Degrees of tilt.
    float RotationValue = 0;
    // The pouring stream.
    Engine::Ref<Engine::SceneObject> ParticleObj;
    // A second effect while the content grows.
    Engine::Ref<Engine::SceneObject> ParticleFlObj;
    // The content that grows.
    Engine::Ref<Engine::Transform> targetItem;
    float TargetItemScale = 1;
    // Pouring time in seconds.
    float TimeToScale = 2;
    // Where the jug goes at the end (world).
    Engine::Vector3 MilkPackBackPos;
    // The jug while pouring.
    const Engine::Sprite* ChangeAbleImage = nullptr;
    // Kept for the designers (not read).
    bool istoShowAnimatorHint = false;

    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence PourIn();
};

}  // namespace Game
