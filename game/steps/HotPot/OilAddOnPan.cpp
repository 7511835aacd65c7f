/*
 * Starts the pouring animator and, on a timer of its own, a tween that grows the oil.
 */
#include "game/steps/HotPot/OilAddOnPan.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OilAddOnPan)
void OilAddOnPan::Describe(Engine::TypeBuilder<OilAddOnPan>& t) {
    t.Field("Anim", &OilAddOnPan::Anim)
        .Field("WaterInKattel", &OilAddOnPan::WaterInKattel)
        .Plays(Engine::Gesture::Tap, 0);
}

void OilAddOnPan::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    Anim->SetEnabled(true);
    // The oil grows from 1 s to 3 s after the tap, whatever the length of the animation.
    Engine::Tween::Scale(*WaterInKattel, Engine::Vector3{1, 1, 1}, 2).SetDelay(1);
}

}  // namespace Game
