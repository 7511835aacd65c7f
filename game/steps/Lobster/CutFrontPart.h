#pragma once
// CutFrontPart: a piece the player drags about (the lobster's head to the knife) with the shared press,
// drag and release handling only. It reports nothing itself: the level reports the part, for example
// from a slot's event or a clip.

#include "game/interaction/InputsHandler.h"

namespace Game {

class CutFrontPart : public InputsHandler {
    ENGINE_COMPONENT(CutFrontPart, InputsHandler)
    static void Describe(Engine::TypeBuilder<CutFrontPart>& t);
};

}  // namespace Game
