#include "game/steps/Cookies/CookiesForChocalate.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CookiesForChocalate)
void CookiesForChocalate::Describe(Engine::TypeBuilder<CookiesForChocalate>& t) {
    t.Field("Targetbase", &CookiesForChocalate::Targetbase)
        .Field("isAdded", &CookiesForChocalate::isAdded)
        .Field("cookies", &CookiesForChocalate::cookies)
        .Field("LastEffect", &CookiesForChocalate::LastEffect)
        .Method("checkAllAppled", &CookiesForChocalate::checkAllAppled)
        .Plays(Engine::Gesture::Release, 0)
        .Target("Targetbase")
        .SwitchesHidesOff();
}

void CookiesForChocalate::OnRelease() {
    InputsHandler::OnRelease();
    // A cookie already on the chocolate may take presses again once another cookie has switched the
    // group back on; it must not switch the others off a second time (nothing would switch them on).
    if (isAdded) return;
    Steps::DisableSelf(*this);
    DeActivateAll();
    StartSequence(PutOn());
}

Engine::Sequence CookiesForChocalate::PutOn() {
    Engine::Tween::Move(GetTransform(), Targetbase->GetTransform().Position(), 0.5f);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    co_await Engine::Wait(0.5f);
    HideImage();
    Targetbase->SetActive(true);
    isAdded = true;
}

void CookiesForChocalate::checkAllAppled() {
    if (Steps::AllDone(cookies, [](const CookiesForChocalate& c) { return c.isAdded; }))
        LastEffect->SetActive(true);
}

}  // namespace Game
