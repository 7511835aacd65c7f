#include "game/steps/BurgerMaker/salt.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Wait;

int salt::count = 0;

ENGINE_REGISTER(salt)
void salt::Describe(Engine::TypeBuilder<salt>& t) {
    t.Field("Active_Anim", &salt::Active_Anim)
        .Field("Active_Item", &salt::Active_Item)
        .Field("Current_Indication", &salt::Current_Indication)
        .Field("Next_item_BoxCollider", &salt::Next_item_BoxCollider)
        .Field("Next_Indication", &salt::Next_Indication)
        .Field("Onion_Bowl", &salt::Onion_Bowl)
        .Field("isFirsttime", &salt::isFirsttime)
        .Plays(Engine::Gesture::Reach, 1)
        .PresetInput(Engine::kPresetCanDrag);
}

void salt::OnDrag() {
    InputsHandler::OnDrag();
    if (Steps::ReachedSlot(*this)) StartSequence(Season());
}

Engine::Sequence salt::Season() {
    if (isFirsttime) Steps::TaskEvent(*this);
    Current_Indication->SetActive(false);
    boxCollider2D->SetEnabled(false);
    Steps::HideByScale(GetTransform());
    Active_Anim->SetActive(true);
    Active_Item->SetActive(true);
    Audio().PlayLoopingSound(EffectSound, 1);
    co_await Wait(2.5f);

    Engine::Require(Next_item_BoxCollider->GetComponent<Engine::BoxCollider2D>()).SetEnabled(true);
    Next_Indication->SetActive(true);
    Audio().StopSound(AudioType::Loop);
    // The old value is compared: the first seasoning sees 0 and leaves 1; the second sees 1, shows
    // the bowl and resets the count to 0.
    if (count++ == 1) {
        Onion_Bowl->SetActive(true);
        count = 0;
    }
    Steps::Report(*this);
}

}  // namespace Game
