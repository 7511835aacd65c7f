/*
 * Cross-fades two pairs of pictures on a tap. OnStart begins the sound; OnPress locks the light
 * and leaves the fades, the event and the report to DayBreak.
 */
#include "game/steps/Cookies/Lemp.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;

ENGINE_REGISTER(Lemp)
void Lemp::Describe(Engine::TypeBuilder<Lemp>& t) {
    t.Field("NightWindow", &Lemp::NightWindow)
        .Field("Nighttable", &Lemp::Nighttable)
        .Field("DayWindow", &Lemp::DayWindow)
        .Field("DayTable", &Lemp::DayTable)
        .Field("RelxingSound", &Lemp::RelxingSound)
        .Field("OnComplete", &Lemp::OnComplete)
        .Method("PlayRelexingSound", &Lemp::PlayRelexingSound)
        .Method("StopRelexingSound", &Lemp::StopRelexingSound)
        .Plays(Engine::Gesture::Tap, 1);
}

void Lemp::OnStart() {
    InputsHandler::OnStart();
    PlayRelexingSound();
}

void Lemp::OnPress() {
    InputsHandler::OnPress();
    boxCollider2D->SetEnabled(false);
    canDrag = false;
    StartSequence(DayBreak());
}

Engine::Sequence Lemp::DayBreak() {
    Tween::Fade(*NightWindow, 0, 1);
    Tween::Fade(*Nighttable, 0, 1);
    Tween::Fade(*DayWindow, 1, 1);
    Tween::Fade(*DayTable, 1, 1);
    // Raised as the fades begin, not when they end; the report follows at 1.5 s, half a second
    // after the 1 s fades are over.
    OnComplete.Invoke();
    co_await Engine::Wait(1.5f);
    Steps::Report(*this);
}

void Lemp::PlayRelexingSound() {
    // Only showing depends on the sound setting. StopRelexingSound hides the object regardless, so
    // it also works if sound was switched off in between.
    if (Steps::SoundOn()) RelxingSound->SetActive(true);
}

void Lemp::StopRelexingSound() {
    RelxingSound->SetActive(false);
}

}  // namespace Game
