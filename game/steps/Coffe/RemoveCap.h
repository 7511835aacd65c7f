#pragma once
// RemoveCap: the blender's lid: a tap takes it off (the lid in the hand shows in its place). One part.

#include "game/steps/generic/ShowInPlaceStep.h"

namespace Game {

class RemoveCap : public ShowInPlaceStep {
    ENGINE_COMPONENT(RemoveCap, ShowInPlaceStep)
    static void Describe(Engine::TypeBuilder<RemoveCap>& t);
};

}  // namespace Game
