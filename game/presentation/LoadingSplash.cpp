/*
 * Holds the splash until the policy is accepted, then runs a percentage count, an icon move and a
 * bar fill side by side. OnEnable subscribes to the acceptance and OnDisable drops the
 * subscription, while OnStart applies the stored sound settings and resets the flags for the
 * coming level. Both ways of accepting end in OnPolicyAccepted, which calls LoadNextLevel.
 * Completion of the bar fill, not of the count, opens the play scene.
 */
#include "game/presentation/LoadingSplash.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameConstants.h"
#include "monetization/Services/SDK.h"

namespace Game {

using Engine::StoredSettings;
using Engine::Tween;
using PolicyAcceptance = Monetization::Runtime::MonetizationServices::SDK;

ENGINE_REGISTER(LoadingSplash)
void LoadingSplash::Describe(Engine::TypeBuilder<LoadingSplash>& t) {
    t.Field("fillBar", &LoadingSplash::fillBar)
        .Field("PizzaIcon", &LoadingSplash::PizzaIcon)
        .Field("EndPoint", &LoadingSplash::EndPoint)
        .Field("percentage", &LoadingSplash::percentage)
        .Field("music", &LoadingSplash::music)
        .Field("Sound", &LoadingSplash::Sound)
        .Field("PanelSound", &LoadingSplash::PanelSound)
        .Field("callBack", &LoadingSplash::callBack)
        .Field("duration", &LoadingSplash::duration)
        .Field("currentValue", &LoadingSplash::currentValue)
        .Field("targetValue", &LoadingSplash::targetValue)
        .Method("OnPolicyAccepted", &LoadingSplash::OnPolicyAccepted)
        .Method("Accept", &LoadingSplash::Accept)
        .Method("VisitWebsite", &LoadingSplash::VisitWebsite)
        .Method("LoadNextLevel", &LoadingSplash::LoadNextLevel)
        .Method("showDialogue", &LoadingSplash::showDialogue)
        .Method("closeDialogue", &LoadingSplash::closeDialogue);
}

void LoadingSplash::OnEnable() {
    Engine::Log::Info("LoadingSplash: waiting for the privacy policy");
    // The handler holds a Ref and checks it, so an event that comes after this component is gone
    // does nothing.
    Engine::Ref<LoadingSplash> self(this);
    acceptedHandler_ = PolicyAcceptance::AddOnPolicyAccepted([self] {
        if (LoadingSplash* splash = self.Get()) splash->OnPolicyAccepted();
    });
}

void LoadingSplash::OnDisable() {
    // Zero stands for no subscription; clearing the id below keeps a second disable from removing
    // it again.
    if (acceptedHandler_ != 0) PolicyAcceptance::RemoveOnPolicyAccepted(acceptedHandler_);
    acceptedHandler_ = 0;
}

void LoadingSplash::OnStart() {
    Engine::Input::SetMultiTouchEnabled(false);
    isFromSplash = true;
    if (Engine::AudioSource* m = music.Get()) {
        if (StoredSettings::GetInt(GameConstants::musicStatus) != 0)
            m->Stop();
        else
            m->Play();
    }
    // A stored 0 means on, for sound as for music above.
    const bool soundOn = StoredSettings::GetInt(GameConstants::soundStatus) == 0;
    for (Engine::AudioSource* source : {Sound.Get(), PanelSound.Get()})
        if (source) source->SetEnabled(soundOn);
    // Both marks are cleared so that nothing left from an earlier level or retry carries over into
    // this start.
    StoredSettings::SetInt(GameConstants::islevelComplete, 0);
    StoredSettings::SetInt(GameConstants::IsRetry, 0);
}

void LoadingSplash::OnPolicyAccepted() {
    // The panel's event and the accept button may both arrive: the first starts the loading.
    if (accepted_) return;
    accepted_ = true;
    Engine::Log::Info("OnPolicyAccepted");
    // Loading starts before the listeners run, so a listener that asks IsLoading gets true.
    LoadNextLevel();
    if (callBack.HasListeners()) callBack.Invoke();
}

void LoadingSplash::Accept() {
    OnPolicyAccepted();
    // The click sounds even when the acceptance was already taken and the call above returned
    // early.
    if (Engine::AudioSource* s = Sound.Get()) s->Play();
}

void LoadingSplash::VisitWebsite() {
    if (Engine::AudioSource* s = Sound.Get()) s->Play();
}

void LoadingSplash::LoadNextLevel() {
    // A guard apart from accepted_, because this method is also registered by name and can be
    // called without passing through OnPolicyAccepted.
    if (loading_) return;
    loading_ = true;
    StartSequence(CountPercentage());
    // The move is given 10 against the fill's 8, so with a bar present the scene change comes
    // before the icon's move has run its full time.
    if (PizzaIcon && EndPoint) Tween::LocalMove(*PizzaIcon, EndPoint->LocalPosition(), 10).SetLink(*this);
    if (Engine::UiImage* bar = fillBar.Get()) {
        // The fill time is fixed here and does not follow the duration field; changing duration
        // alters only how fast the percentage counts.
        Tween::Fill(*bar, 1, 8).SetLink(*this).OnComplete([] { Engine::SceneManager::LoadScene(PlayScene); });
    } else {
        // With no bar there is no tween to wait for, so the scene loads at once.
        Engine::SceneManager::LoadScene(PlayScene);
    }
}

// Adds up frame time and shows the matching share of targetValue. With duration 8 and targetValue
// 100, 2 seconds give 100 * 0.25 = 25. A duration of 0 or less skips the loop and shows the target
// straight away.
Engine::Sequence LoadingSplash::CountPercentage() {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Engine::Time::DeltaTime();
        // The clamp matters on the last pass, where elapsed may overshoot: 8.1 of 8 still gives
        // 100.
        currentValue = targetValue * std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Halves round to even, as the label always has.
        ShowPercentage(std::nearbyint(currentValue));
        co_await Engine::WaitNextFrame();
    }
    currentValue = targetValue;
    ShowPercentage(targetValue);
}

void LoadingSplash::ShowPercentage(float value) {
    if (Engine::UiText* label = percentage.Get()) label->text = fmt::format("{}%", value);
}

void LoadingSplash::showDialogue(Engine::SceneObject* dialogue) {
    if (!dialogue) return;
    if (Engine::AudioSource* s = PanelSound.Get()) s->Play();
    dialogue->SetActive(true);
    // The parent is activated too, since a dialogue under an inactive parent would not show.
    if (Engine::SceneObject* parent = dialogue->Parent()) parent->SetActive(true);
    Engine::Ref<Engine::SceneObject> d(dialogue);
    // A small pop: up to 1.1, then back to 1. The Ref is checked between the two because the
    // dialogue may be destroyed meanwhile.
    Tween::Scale(dialogue->GetTransform(), 1.1f, 0.2f).OnComplete([d] {
        if (Engine::SceneObject* o = d.Get()) Tween::Scale(o->GetTransform(), 1, 0.2f);
    });
}

void LoadingSplash::closeDialogue(Engine::SceneObject* dialogue) {
    if (!dialogue) return;
    if (Engine::AudioSource* s = PanelSound.Get()) s->Play();
    Engine::Ref<Engine::SceneObject> d(dialogue);
    // Plays the same pop as the opening and deactivates only after its second half, so the
    // dialogue and its parent stay active through both tweens of 0.2.
    Tween::Scale(dialogue->GetTransform(), 1.1f, 0.2f).OnComplete([d] {
        Engine::SceneObject* o = d.Get();
        if (!o) return;
        Tween::Scale(o->GetTransform(), 1, 0.2f).OnComplete([d] {
            Engine::SceneObject* done = d.Get();
            if (!done) return;
            done->SetActive(false);
            if (Engine::SceneObject* parent = done->Parent()) parent->SetActive(false);
        });
    });
}

}  // namespace Game
