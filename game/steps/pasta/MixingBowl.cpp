#include "game/steps/pasta/MixingBowl.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiImage.h"

namespace Game {

ENGINE_REGISTER(MixingBowl)
void MixingBowl::Describe(Engine::TypeBuilder<MixingBowl>& t) {
    t.Plays(Engine::Gesture::Hold, 1).PressedInPlace();
}

// No hints at the start, and canDrag stays false: the mixer is held where it stands.
void MixingBowl::OnStart() {
    InputsHandler::OnStart();
    isAnimationComplet = false;
    fillbar->fillAmount = 0;
    canDrag = false;
}

}  // namespace Game
