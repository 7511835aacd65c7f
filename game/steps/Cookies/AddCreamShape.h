#pragma once
// AddCreamShape: the spoon that fills six moulds. A press scoops (the spoon fills and the level in the
// bowl drops); released on an empty mould it goes over it, pours and comes back, one part per mould.
// After the sixth it reports one more part, shrinks away and hands over to the moulds, which are then
// lifted off one by one. A release on a full mould, or away from every mould, keeps the spoon filled
// and draggable; pressing a filled spoon again does not refill it.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class RemoveModles;

class AddCreamShape : public InputsHandler {
    ENGINE_COMPONENT(AddCreamShape, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddCreamShape>& t);

    // The moulds a filled spoon completes.
    static constexpr int kMoulds = 6;

    // The spoon's local position over each mould, index for index with the PositionHandler's slots.
    std::vector<Engine::Vector3> PlacementPositions;
    // The cream on the spoon.
    Engine::Ref<Engine::Transform> CreamOnSpoon;
    // The cream level in the bowl.
    Engine::Ref<Engine::Transform> CreamOnBowl;
    // Local Y of the bowl's cream level before each scoop, by Count.
    std::vector<float> CreamOnBowlPositions;
    // Progress: moulds filled.
    int Count = 0;
    // The pouring stream.
    Engine::Ref<Engine::SceneObject> LiquiedParticle;
    // The moulds, handed over after the sixth.
    std::vector<Engine::Ref<RemoveModles>> removeModles;
    // Progress: the spoon's local position at start.
    Engine::Vector3 orignalPosition;
    // Progress.
    bool isSpoonFilled = false;

    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence Scoop();
    Engine::Sequence DoWorking(int slot);
};

}  // namespace Game
