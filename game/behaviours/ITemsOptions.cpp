/*
 * Handles a choice among option buttons: a press gives feedback, moves the selected sprite, shows
 * the next button and swaps the item pictures. Pressing next then raises OnCompelt, guarded by
 * nextUsed_, which ShowNextBtn clears only when the button goes from hidden to shown.
 */
#include "game/behaviours/ITemsOptions.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameUi.h"
#include "game/services/IVfx.h"

namespace Game {

ENGINE_REGISTER(ITemsOptions)
void ITemsOptions::Describe(Engine::TypeBuilder<ITemsOptions>& t) {
    t.Field("gameManager", &ITemsOptions::gameManager, "set at start")
        .Field("ItemOnBg", &ITemsOptions::ItemOnBg)
        .Field("ItemOnWinPanel", &ITemsOptions::ItemOnWinPanel)
        .Field("Btns", &ITemsOptions::Btns)
        .Field("NextBtn", &ITemsOptions::NextBtn)
        .Field("OnCompelt", &ITemsOptions::OnCompelt)
        .Field("ClickSound", &ITemsOptions::ClickSound)
        .Field("RefITems", &ITemsOptions::RefITems)
        .Method("SetSelectedBtn", &ITemsOptions::SetSelectedBtn)
        .Method("NextBtnFunc", &ITemsOptions::NextBtnFunc)
        .Method("PlayEffect", &ITemsOptions::PlayEffect)
        .Method("ActivateNextBtn", &ITemsOptions::ActivateNextBtn)
        .Method("NextClickSoundEffect", &ITemsOptions::NextClickSoundEffect);
}

void ITemsOptions::OnStart() {
    gameManager = GameManager::Instance();
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::ToolAppear, 1);
}

void ITemsOptions::SetSelectedBtn(int no) {
    IGameServices& s = ServiceLocator::Services();
    s.Audio().PlayCommonSound(SoundType::Button, 1);
    s.Audio().PlaySound(ClickSound, 1, AudioType::Sound);
    s.Vfx().PlayStarParticles();
    // Plays the click sound and the stars a second time, 0.3 s after the press.
    Invoke("PlayEffect", 0.3f);
    // Every button is reset first, so at most the one set below ends up selected.
    for (const auto& button : Btns)
        button->sprite = s.UI().unselectedSprite();
    // With three buttons, 0 to 2 are known. For -1 or 3 no button is marked, but the next button
    // still appears.
    const bool known = no >= 0 && static_cast<size_t>(no) < Btns.size();
    if (known) Btns[static_cast<size_t>(no)]->sprite = s.UI().selectedSprite();
    ShowNextBtn();
    // Checked against RefITems on its own, as that list may differ in length from Btns. When
    // ItemOnBg is not set, the win panel's picture stays unchanged too.
    if (ItemOnBg && no >= 0 && static_cast<size_t>(no) < RefITems.size()) {
        ItemOnBg->sprite = RefITems[static_cast<size_t>(no)];
        ItemOnWinPanel->sprite = RefITems[static_cast<size_t>(no)];
    }
}

void ITemsOptions::NextBtnFunc() {
    // Once per showing of the button: a double tap must not complete the step twice.
    if (nextUsed_) return;
    // Set before the event is raised, so a handler that calls back into this method is stopped as
    // well.
    nextUsed_ = true;
    OnCompelt.Invoke();
}

void ITemsOptions::ShowNextBtn() {
    // The state must be read before SetActive, which would make the button look already shown.
    // Choosing another option while the button is up leaves the flag alone.
    if (!NextBtn->ActiveSelf()) nextUsed_ = false;
    NextBtn->SetActive(true);
}

void ITemsOptions::PlayEffect() {
    IGameServices& s = ServiceLocator::Services();
    s.Audio().PlaySound(ClickSound, 1, AudioType::Sound);
    s.Vfx().PlayStarParticles();
}

void ITemsOptions::ActivateNextBtn() {
    ShowNextBtn();
}

void ITemsOptions::NextClickSoundEffect() {
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::Button, 1);
}

}  // namespace Game
