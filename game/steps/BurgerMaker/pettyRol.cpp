/*
 * Rolls a patty out after a tap on the button. OnPress locks the button, shows the roller and
 * calls Petty_btnn, which starts the rolling tween; its completion calls Rolled, which shows the
 * patty and retires both button and roller. Nothing is reported here.
 */
#include "game/steps/BurgerMaker/pettyRol.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;

ENGINE_REGISTER(pettyRol)
void pettyRol::Describe(Engine::TypeBuilder<pettyRol>& t) {
    t.Field("Ready_Petty", &pettyRol::Ready_Petty)
        .Field("Petty_Plate_Indi", &pettyRol::Petty_Plate_Indi)
        .Field("Petty_Btn_Indi", &pettyRol::Petty_Btn_Indi)
        .Field("roll", &pettyRol::roll)
        .Field("count", &pettyRol::count)
        .Plays(Engine::Gesture::Tap, 0)
        .PresetInput(Engine::kPresetCollider);
}

void pettyRol::OnPress() {
    InputsHandler::OnPress();
    roll->Owner().SetActive(true);
    Steps::DisableSelf(*this);
    Steps::TaskEvent(*this);
    // Each press mirrors the roller's sprite relative to the press before.
    roll->flipX = !roll->flipX;
    Audio().PlaySound(EffectSound, 1, AudioType::Sound);
    Petty_btnn();
}

void pettyRol::Petty_btnn() {
    ++count;
    // Off for the whole roll, so a second tap cannot start another tween on the same roller.
    boxCollider2D->SetEnabled(false);
    Tween::Scale(GetTransform(), Engine::Vector3{0.35f, 0.7f, 0}, 0.5f);
    Petty_Btn_Indi->SetActive(false);
    roll->Owner().SetActive(true);
    // The callback holds a handle: it runs after this object may have gone.
    Tween::LocalMoveY(roll->GetTransform(), 0.2f, 0.3f)
        .SetLoops(3, Engine::LoopType::Yoyo)
        .OnComplete([self = Engine::Ref<pettyRol>(this)] { self->Rolled(); });
}

void pettyRol::Rolled() {
    Steps::ShowWithHop(*Ready_Petty, 0.5f);
    // The button is spent: its object goes, and the rest of this callback still runs.
    Owner().SetActive(false);
    roll->Owner().SetActive(false);
    // Collider and image are switched off as well as the object, so activating the object does not
    // by itself bring the button back.
    boxCollider2D->SetEnabled(false);
    HideImage();
    Petty_Plate_Indi->SetActive(true);
}

}  // namespace Game
