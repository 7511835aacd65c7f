#pragma once
// SideCap: the lid in the hand: a tap sets it aside. One part.

#include "game/steps/generic/ShowInPlaceStep.h"

namespace Game {

class SideCap : public ShowInPlaceStep {
    ENGINE_COMPONENT(SideCap, ShowInPlaceStep)
    static void Describe(Engine::TypeBuilder<SideCap>& t);
};

}  // namespace Game
