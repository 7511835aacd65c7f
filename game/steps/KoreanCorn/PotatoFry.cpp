/*
 * Accepts a drop only when the position handler has found the slot; an accepted drop locks the
 * stick, shows PotatoInOven in its place and reports.
 */
#include "game/steps/KoreanCorn/PotatoFry.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PotatoFry)
void PotatoFry::Describe(Engine::TypeBuilder<PotatoFry>& t) {
    t.Field("PotatoInOven", &PotatoFry::PotatoInOven).Plays(Engine::Gesture::DragToSlot, 1);
}

void PotatoFry::OnRelease() {
    InputsHandler::OnRelease();
    // A miss returns before DisableSelf, so the stick keeps its input for another try.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    PotatoInOven->SetActive(true);
    HideImage();
    Steps::Report(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
}

}  // namespace Game
