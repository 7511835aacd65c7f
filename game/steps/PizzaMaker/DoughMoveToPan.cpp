/*
 * Tests for the slot during the drag instead of at the release. Until the slot is reached a drag
 * call ends early; then the carried dough is hidden, the one in the pan hops in and the part is
 * reported without waiting for the hop.
 */
#include "game/steps/PizzaMaker/DoughMoveToPan.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(DoughMoveToPan)
void DoughMoveToPan::Describe(Engine::TypeBuilder<DoughMoveToPan>& t) {
    t.Field("OnPanDough", &DoughMoveToPan::OnPanDough).Plays(Engine::Gesture::Reach, 1);
}

void DoughMoveToPan::OnDrag() {
    InputsHandler::OnDrag();
    if (!Steps::ReachedSlot(*this)) return;
    HideImage();
    HideHints();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    boxCollider2D->SetEnabled(false);
    Steps::ShowWithHop(*OnPanDough, 0.5f);
    Steps::Report(*this);
}

}  // namespace Game
