/*
 * Toggles a lamp whose state is kept in the LightCount setting. OnEnable restores the look from
 * it, a press reads it to pick the opposite state, and Switch shows the new look and then stores
 * it. Here "on" means the night overlays are visible, stored as 1.
 */
#include "game/steps/Cookies/lempOnOff.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::StoredSettings;

ENGINE_REGISTER(lempOnOff)
void lempOnOff::Describe(Engine::TypeBuilder<lempOnOff>& t) {
    t.Field("NightWindow", &lempOnOff::NightWindow)
        .Field("Nighttable", &lempOnOff::Nighttable)
        .Field("RelxingSound", &lempOnOff::RelxingSound)
        .Field("lemp", &lempOnOff::lemp)
        .Field("lempShapeOn", &lempOnOff::lempShapeOn)
        .Field("lempShapeOff", &lempOnOff::lempShapeOff)
        .Method("ShowLight", &lempOnOff::ShowLight)
        .Method("offLight", &lempOnOff::offLight)
        .Plays(Engine::Gesture::Tap, 0);
}

void lempOnOff::OnEnable() {
    // On first use the key is created as 0, so the lamp starts with the overlays faded out.
    if (!StoredSettings::HasKey(GameConstants::LightCount))
        StoredSettings::SetInt(GameConstants::LightCount, 0);
    Show(StoredSettings::GetInt(GameConstants::LightCount) != 0);
}

void lempOnOff::OnPress() {
    InputsHandler::OnPress();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    if (StoredSettings::GetInt(GameConstants::LightCount) == 1)
        ShowLight();
    else
        offLight();
}

void lempOnOff::ShowLight() {
    // False fades the night overlays out: with 1 stored, a press comes here and 0 is stored.
    StartSequence(Switch(false));
}

void lempOnOff::offLight() {
    StartSequence(Switch(true));
}

// The lamp's look: the night overlays, the relaxing sound (only with sound on) and its picture.
void lempOnOff::Show(bool on) {
    Engine::Tween::Fade(*NightWindow, on ? 1.0f : 0.0f, 0.1f);
    Engine::Tween::Fade(*Nighttable, on ? 1.0f : 0.0f, 0.1f);
    // Switching off hides the sound whatever the sound setting; switching on with sound off leaves
    // the object as it is.
    if (!on)
        RelxingSound->SetActive(false);
    else if (Steps::SoundOn())
        RelxingSound->SetActive(true);
    lemp->sprite = on ? lempShapeOn : lempShapeOff;
}

Engine::Sequence lempOnOff::Switch(bool on) {
    Show(on);
    // Matches the 0.1 s fades in Show, so the setting is written once they have run.
    co_await Engine::Wait(0.1f);
    StoredSettings::SetInt(GameConstants::LightCount, on ? 1 : 0);
}

}  // namespace Game
