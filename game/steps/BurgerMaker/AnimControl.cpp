/*
 * Clears the beating scene away once Animation_Complete is called by the name published in
 * Describe.
 */
#include "game/steps/BurgerMaker/AnimControl.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace Game {

ENGINE_REGISTER(AnimControl)
void AnimControl::Describe(Engine::TypeBuilder<AnimControl>& t) {
    t.Field("Bitter_Drag", &AnimControl::Bitter_Drag)
        .Field("Bitter_Sound", &AnimControl::Bitter_Sound)
        .Field("Loading_Panel", &AnimControl::Loading_Panel)
        .Method("Animation_Complete", &AnimControl::Animation_Complete)
        .RunsOnce();
}

void AnimControl::Animation_Complete() {
    // The move takes one second in local space and is not awaited, so the panel and the sound
    // object disappear while the beater is still bouncing.
    Engine::Tween::LocalMoveX(Bitter_Drag->GetTransform(), -10, 1).SetEase(Engine::Ease::OutBounce);
    Loading_Panel->SetActive(false);
    Bitter_Sound->SetActive(false);
}

}  // namespace Game
