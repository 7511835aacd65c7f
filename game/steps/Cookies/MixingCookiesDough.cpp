#include "game/steps/Cookies/MixingCookiesDough.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(MixingCookiesDough)
void MixingCookiesDough::Describe(Engine::TypeBuilder<MixingCookiesDough>& t) {
    t.Field("isPlayAble", &MixingCookiesDough::isPlayAble)
        .Field("MachineEffect", &MixingCookiesDough::MachineEffect)
        .Method("SetPlayAble", &MixingCookiesDough::SetPlayAble)
        .PlayableWhen("isPlayAble");
}

void MixingCookiesDough::OnPress() {
    pressTaken_ = isPlayAble;
    if (!pressTaken_) return;
    HoldStep::OnPress();
}

void MixingCookiesDough::OnRelease() {
    // A touch whose press was ignored ends without touching the loop channel, the buzz or the clip,
    // which other objects may be using.
    if (!pressTaken_) return;
    pressTaken_ = false;
    HoldStep::OnRelease();
}

void MixingCookiesDough::SetPlayAble() {
    isPlayAble = true;
}

void MixingCookiesDough::OnHoldBegin() {
    MachineEffect->SetEnabled(true);
}

void MixingCookiesDough::OnHoldEnd() {
    HideHints();
    MachineEffect->SetEnabled(false);
}

}  // namespace Game
