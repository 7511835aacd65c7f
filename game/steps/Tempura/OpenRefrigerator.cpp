#include "game/steps/Tempura/OpenRefrigerator.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OpenRefrigerator)
void OpenRefrigerator::Describe(Engine::TypeBuilder<OpenRefrigerator>& t) {
    t.Plays(Engine::Gesture::Tap, 1);
}

void OpenRefrigerator::OnPress() {
    InputsHandler::OnPress();
    canDrag = false;
    HideHints();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    // Collider off too: a second tap on the open refrigerator must not report again.
    boxCollider2D->SetEnabled(false);
    Steps::Report(*this);
}

}  // namespace Game
