/*
 * Starts the pouring scene when the bottle is released over its slot; the fades and the pouring
 * begin in the same call.
 */
#include "game/steps/FishLevel/oilladd.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(oilladd)
void oilladd::Describe(Engine::TypeBuilder<oilladd>& t) {
    t.Field("AnimObj", &oilladd::AnimObj)
        .Field("OilLayer", &oilladd::OilLayer)
        .Field("OilLayer1", &oilladd::OilLayer1)
        .Plays(Engine::Gesture::DragToSlot, 0);
}

void oilladd::OnRelease() {
    InputsHandler::OnRelease();
    // A miss must stop here, before the fades, or the oil would appear with the bottle still in
    // hand.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    // The two layers share one target and duration, so they appear in step.
    Engine::Tween::Fade(*OilLayer, 1, 2);
    Engine::Tween::Fade(*OilLayer1, 1, 2);
    Steps::HideByScale(GetTransform());
    AnimObj->SetActive(true);
}

}  // namespace Game
