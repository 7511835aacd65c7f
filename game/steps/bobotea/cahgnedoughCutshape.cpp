/*
 * A tap swaps the sprite, hops the piece on the spot, disables it and marks it changed; then the
 * piece looks through the whole group for one that is still unchanged. No counter or controller is
 * kept: the shared state is the isShapChanged flag on each piece, and every tap runs the same
 * check.
 */
#include "game/steps/bobotea/cahgnedoughCutshape.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(cahgnedoughCutshape)
void cahgnedoughCutshape::Describe(Engine::TypeBuilder<cahgnedoughCutshape>& t) {
    t.Field("isShapChanged", &cahgnedoughCutshape::isShapChanged)
        .Field("ChangeShape", &cahgnedoughCutshape::ChangeShape)
        .Field("changedoughCutshapes", &cahgnedoughCutshape::changedoughCutshapes)
        .Plays(Engine::Gesture::Tap, 1)
        .ReportsPerGroup("changedoughCutshapes");
}

void cahgnedoughCutshape::OnPress() {
    InputsHandler::OnPress();
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->sprite = ChangeShape;
    Engine::Transform& self = GetTransform();
    Engine::Tween::LocalJump(self, self.LocalPosition(), 1, 1, 0.5f);
    Steps::DisableSelf(*this);
    isShapChanged = true;
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    HideHints();
    // The piece is in its own group, so its flag has to be set before this check: with three
    // pieces, the third tap finds 3 of 3 changed only because its own flag is already true.
    if (Steps::AllDone(changedoughCutshapes,
                       [](const cahgnedoughCutshape& piece) { return piece.isShapChanged; }))
        Steps::Report(*this);
}

}  // namespace Game
