#pragma once
// CuttingWithMask: the knife over a vegetable whose cut part shows through a sprite mask. Each tap
// chops and moves the mask and the knife on to their next positions; after TotalCut cuts the knife
// leaves to the right, shrinks away and OnComplete runs (the template reports from it). A tap during
// a chop goes nowhere (the collider is off).

#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class CuttingWithMask : public InputsHandler {
    ENGINE_COMPONENT(CuttingWithMask, InputsHandler)
    static void Describe(Engine::TypeBuilder<CuttingWithMask>& t);

    int TotalCut = 0;
    int CutCount = 0;
    Engine::Ref<Engine::Transform> Knife;
    Engine::Ref<Engine::Transform> Mask;
    std::vector<Engine::Vector3> KnifePositions;
    std::vector<Engine::Vector3> MaskPositions;
    Engine::EventList OnComplete;

    void OnPress() override;

private:
    Engine::Sequence Cut();
};

}  // namespace Game
