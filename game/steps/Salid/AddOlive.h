#pragma once
// AddOlive: the plate of olives. Released anywhere, it goes over the salad and tips; the olives fall
// onto the salad under 2D physics, and the plate leaves to the right; one part. HideCollider takes
// the olives out of the physics once they lie (they stay where they came to rest); UpScaleImage grows
// the dressing layer.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class AddOlive : public InputsHandler {
    ENGINE_COMPONENT(AddOlive, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddOlive>& t);

    Engine::Ref<Engine::Transform> StartPoint;
    Engine::Ref<Engine::Transform> EndPoint;
    // The plate, which leaves at the end (not a child of this object, which goes to scale 0).
    Engine::Ref<Engine::Transform> Plate;
    float RotationValue = 0;
    // The olives' parent over the salad (inactive until they fall).
    Engine::Ref<Engine::SceneObject> targetItem;
    // The single olives, each with a Rigidbody2D and a CircleCollider2D.
    std::vector<Engine::Ref<Engine::SceneObject>> allItems;
    Engine::Ref<Engine::Transform> Filllayer;

    void OnRelease() override;
    void HideCollider();
    void UpScaleImage();

private:
    Engine::Sequence Tip();
};

}  // namespace Game
