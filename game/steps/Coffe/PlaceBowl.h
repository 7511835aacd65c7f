#pragma once
// PlaceBowl: the bowl for the ground coffee: a tap places it under the blender. One part.

#include "game/steps/generic/ShowInPlaceStep.h"

namespace Game {

class PlaceBowl : public ShowInPlaceStep {
    ENGINE_COMPONENT(PlaceBowl, ShowInPlaceStep)
    static void Describe(Engine::TypeBuilder<PlaceBowl>& t);
};

}  // namespace Game
