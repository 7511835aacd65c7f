/*
 * Answers a tap with one timed scene: the press shuts off further input and hides the image, then
 * a coroutine paces the water with fixed waits and reports at the end.
 */
#include "game/steps/Sushi/TabNull.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(TabNull)
void TabNull::Describe(Engine::TypeBuilder<TabNull>& t) {
    t.Field("WaterEffect", &TabNull::WaterEffect)
        .Field("waterInBowl", &TabNull::waterInBowl)
        .Field("OnClick", &TabNull::OnClick)
        .Plays(Engine::Gesture::Tap, 1);
}

void TabNull::OnPress() {
    InputsHandler::OnPress();
    HideHints();
    Audio().PlayDragSound(DragSound, 1, AudioType::Drag);
    // Collider and dragging go off before RunWater starts, so that another tap during the scene
    // does not start it twice.
    boxCollider2D->SetEnabled(false);
    canDrag = false;
    OnClick.Invoke();
    HideImage();
    StartSequence(RunWater());
}

Engine::Sequence TabNull::RunWater() {
    Audio().PlayLoopingSound(EffectSound, 1);
    WaterEffect->SetActive(true);
    co_await Engine::Wait(0.5f);

    // This tween is not awaited: the 2.1 s wait outlasts its 2 s by 0.1 s, so the water stops only
    // after the level has finished growing.
    Engine::Tween::Scale(*waterInBowl, 1.05f, 2);
    co_await Engine::Wait(2.1f);

    Audio().StopLoopingSound();
    WaterEffect->SetActive(false);
    co_await Engine::Wait(0.5f);

    Engine::Require(Owner().GetComponent<Engine::SpriteRenderer>()).SetEnabled(true);
    Steps::Report(*this);
}

}  // namespace Game
