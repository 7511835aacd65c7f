/*
 * Turns one release into two effects that run side by side: the pouring animator starts at once,
 * and a delayed tween grows the water.
 */
#include "game/steps/HotPot/AddWater.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddWater)
void AddWater::Describe(Engine::TypeBuilder<AddWater>& t) {
    t.Field("Anim", &AddWater::Anim)
        .Field("WaterInKattel", &AddWater::WaterInKattel)
        .Field("Value", &AddWater::Value)
        .Plays(Engine::Gesture::Release, 0);
}

void AddWater::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    Anim->SetEnabled(true);
    HideHints();
    // The growth starts 1.5 s after the release and lasts 2 s, so the water reaches Value after
    // 3.5 s.
    Engine::Tween::Scale(*WaterInKattel, Engine::Vector3{Value, Value, 1}, 2).SetDelay(1.5f);
}

}  // namespace Game
