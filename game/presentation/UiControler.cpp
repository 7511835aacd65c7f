/*
 * Shows and hides the play scene's panels by switching scene objects on and off, and ties those
 * changes to the level timer. Services are fetched from ServiceLocator at the moment of use, so
 * they must be in place before these methods run. Dialogs use a two-stage scale tween: the timer
 * stops when the opening has finished and starts again as soon as closing begins. The tween
 * callbacks hold a Ref and test it, because the object may be gone by the time a tween ends.
 */
#include "game/presentation/UiControler.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameTimer.h"
#include "game/services/ILevelProgressionService.h"
#include "game/services/IVfx.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"

namespace Game {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Tween;
using Monetization::Runtime::RemoteConfig::RemoteConfigManager;

ENGINE_REGISTER(UiControler)
void UiControler::Describe(Engine::TypeBuilder<UiControler>& t) {
    t.Field("SelectedBtn", &UiControler::SelectedBtn)
        .Field("UnselectedBtn", &UiControler::UnselectedBtn)
        .Field("LevelTxt", &UiControler::LevelTxt)
        .Field("GamePlayUi", &UiControler::GamePlayUi)
        .Field("GamePlayPauseBtn", &UiControler::GamePlayPauseBtn)
        .Field("GamePalySKipBtn", &UiControler::GamePalySKipBtn)
        .Field("Timer", &UiControler::Timer)
        .Field("GetExtraTimeBtn", &UiControler::GetExtraTimeBtn)
        .Field("FillBarOject", &UiControler::FillBarOject)
        .Field("Fillbar", &UiControler::Fillbar)
        .Field("Nidel", &UiControler::Nidel)
        .Field("WinPanel", &UiControler::WinPanel)
        .Field("LossPanel", &UiControler::LossPanel)
        .Field("GetExtraTimePanel", &UiControler::GetExtraTimePanel)
        .Field("LevelSelectionPanel", &UiControler::LevelSelectionPanel)
        .Field("RateUsPanel", &UiControler::RateUsPanel)
        .Field("NotClickCollider", &UiControler::NotClickCollider)
        .Method("ShowRateUsPanel", &UiControler::ShowRateUsPanel)
        .Method("ShowUi", &UiControler::ShowUi)
        .Method("ShowIngameTaskTime", &UiControler::ShowIngameTaskTime)
        .Method("ShowWinPanel", &UiControler::ShowWinPanel)
        .Method("showDialogue", &UiControler::showDialogue)
        .Method("closeDialogue", &UiControler::closeDialogue)
        .Method("StartTime", &UiControler::StartTime);
}

void UiControler::SetGamePlayUi(SceneObject* ui) {
    GamePlayUi = Ref<SceneObject>(ui);
}

// Needs a stored IsRating of 0, a visible level of exactly 1 and the remote switch on; at visible
// level 2 it returns early. The checks come before StopTimer so that a refused call leaves the
// countdown running.
void UiControler::ShowRateUsPanel() {
    IGameServices& s = ServiceLocator::Services();
    if (Engine::StoredSettings::GetInt(GameConstants::IsRating) != 0) return;
    if (s.GameEconomy().VisibleLevel() != 1) return;
    if (!RemoteConfigManager::Configuration().IsToShowRateUSPanel) return;
    s.GameTimer().StopTimer();
    NotClickCollider->SetActive(true);
    RateUsPanel->SetActive(true);
}

void UiControler::ShowUi() {
    GamePlayUi->SetActive(true);
    // The string must match the method name registered in Describe.
    Invoke("StartTime", 0.4f);
}

void UiControler::StartTime() {
    ServiceLocator::Services().GameTimer().StartTimer();
}

// The needle and the fill get the same duration, so with time = 5 both run for 5 s and the dial is
// then hidden. The fill is reset to 0 first because the previous run left it at 1.
void UiControler::ShowIngameTaskTime(float time) {
    FillBarOject->SetActive(true);
    Tween::LocalRotate(Nidel->GetTransform(), 359, time);
    Engine::UiImage& fill = *Fillbar;
    fill.fillAmount = 0;
    Ref<SceneObject> dial = FillBarOject;
    Tween::Fill(fill, 1, time).OnComplete([dial] {
        if (SceneObject* o = dial.Get()) o->SetActive(false);
    });
}

void UiControler::ShowWinPanel() {
    ServiceLocator::Services().Vfx().PlayLevelCompletParticle();
    WinPanel->SetActive(true);
    GamePlayUi->SetActive(false);
}

// Grows the panel to 1.1 in 0.2 s and settles it at 1 in another 0.2 s, so the timer stops about
// 0.4 s after the call. A null panel is ignored.
void UiControler::showDialogue(SceneObject* panel) {
    if (!panel) return;
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::Popup, 1);
    panel->SetActive(true);
    if (SceneObject* parent = panel->Parent()) parent->SetActive(true);
    Ref<SceneObject> dialog(panel);
    Tween::Scale(panel->GetTransform(), 1.1f, 0.2f).OnComplete([dialog] {
        if (SceneObject* d = dialog.Get())
            Tween::Scale(d->GetTransform(), 1, 0.2f).OnComplete([] {
                ServiceLocator::Services().GameTimer().StopTimer();
            });
    });
}

// Mirrors showDialogue: swells to 1.1, then shrinks to 0.
void UiControler::closeDialogue(SceneObject* panel) {
    if (!panel) return;
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::Popup, 1);
    ServiceLocator::Services().GameTimer().StartTimer();
    Ref<SceneObject> dialog(panel);
    Tween::Scale(panel->GetTransform(), 1.1f, 0.2f).OnComplete([dialog] {
        if (SceneObject* d = dialog.Get())
            Tween::Scale(d->GetTransform(), 0, 0.2f).OnComplete([dialog] {
                // The parent is switched off after the shrink, since hiding it earlier would cut
                // the animation short. The panel's own active flag is left alone.
                if (SceneObject* o = dialog.Get())
                    if (SceneObject* parent = o->Parent()) parent->SetActive(false);
            });
    });
}

}  // namespace Game
