/*
 * Swaps the held spoon for the one in the pan within the release itself: there is no move to wait
 * for, so the part is reported before OnRelease returns.
 */
#include "game/steps/Coffe/Panspoon.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Panspoon)
void Panspoon::Describe(Engine::TypeBuilder<Panspoon>& t) {
    t.Field("PanspoonImg", &Panspoon::PanspoonImg).Plays(Engine::Gesture::Release, 1).Target("PanspoonImg");
}

void Panspoon::OnRelease() {
    InputsHandler::OnRelease();
    HideImage();
    Steps::DisableSelf(*this);
    PanspoonImg->SetEnabled(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    Steps::Report(*this);
}

}  // namespace Game
