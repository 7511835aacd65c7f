/*
 * Fills the level cards once at start, then keeps the list clear of the ad banner each frame.
 * OnStart unlocks the cards within the visible level, and FillCard gives every card its number,
 * stars, pictures and name. Two numberings meet here: the card's position is the level number,
 * used for stars and scrolling, while the game manager's order maps that position to a template
 * number, used for art and names. Taps either start the chosen level or, on a locked card, explain
 * what to finish first.
 */
#include "game/presentation/LevelSelection.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceLocator.h"
#include "game/core/StoredStarsSystem.h"
#include "game/services/IAudioService.h"
#include "game/services/ILevelProgressionService.h"
#include "game/services/ILevelServices.h"
#include "monetization/Services/Ads.h"

namespace Game {

ENGINE_REGISTER(LevelSelection)
void LevelSelection::Describe(Engine::TypeBuilder<LevelSelection>& t) {
    t.Field("LevelSelectionPanel", &LevelSelection::LevelSelectionPanel)
        .Field("locks", &LevelSelection::locks)
        .Field("DarkImages", &LevelSelection::DarkImages)
        .Field("LevelNames", &LevelSelection::LevelNames)
        .Field("starsCollection", &LevelSelection::starsCollection)
        .Field("LevelSelectionAnimator", &LevelSelection::LevelSelectionAnimator)
        .Field("BtnSound", &LevelSelection::BtnSound)
        .Field("SeletionPanelPostions", &LevelSelection::SeletionPanelPostions)
        .Field("Content", &LevelSelection::Content)
        .Field("levelsShape", &LevelSelection::levelsShape)
        .Field("tempNo", &LevelSelection::tempNo)
        .Field("LockSound", &LevelSelection::LockSound)
        .Field("LockHint", &LevelSelection::LockHint)
        .Field("LockHintText", &LevelSelection::LockHintText)
        .Method("levelSelectionFunc", &LevelSelection::levelSelectionFunc)
        .Method("SetPanelPostion", &LevelSelection::SetPanelPostion)
        .Method("disableAnimator", &LevelSelection::disableAnimator)
        .Method("lockedLevelPressed", &LevelSelection::lockedLevelPressed);
}

void LevelSelection::levelSelectionFunc(int levelNo) {
    IGameServices& s = ServiceLocator::Services();
    s.Audio().PlayCommonSound(SoundType::Button, 1);
    // The chosen level is recorded with the economy before the loader is asked to load it.
    s.GameEconomy().SetLevel(levelNo);
    s.LevelLoader().LoadlevelFromSelection(levelNo);
}

void LevelSelection::OnStart() {
    // The scroll is delayed and named by text, so this string must follow any renaming of
    // SetPanelPostion.
    Invoke("SetPanelPostion", 1.1f);
    const int visible = ServiceLocator::Services().GameEconomy().VisibleLevel();
    // Stops at the shorter of the card list and the visible level: with visible at 3, cards 0, 1
    // and 2 unlock. Later cards are not touched, so their locked look must already be set in the
    // scene.
    for (size_t i = 0; i < locks.size() && static_cast<int>(i) < visible; ++i) {
        Engine::UiButton& card = *locks[i];
        for (size_t child : {size_t{2}, size_t{1}})
            if (Engine::SceneObject* overlay = card.Owner().Child(child)) overlay->SetActive(false);
        card.SetEnabled(true);
        // The tap catcher covers the whole card, so leaving it active would keep presses from
        // reaching the unlocked card's button.
        if (Engine::SceneObject* tap = card.Owner().Find("LockedTap")) tap->SetActive(false);
    }
    // The level order the game plays; the designed one when no game manager is there.
    const GameManager* manager = GameManager::Instance().Get();
    // Without a manager the order is empty, and FillCard then stops after the number and the
    // stars.
    const std::vector<int> order = manager ? manager->LevelName : std::vector<int>{};
    for (size_t i = 0; i < locks.size(); ++i)
        FillCard(i, order);
}

void LevelSelection::FillCard(size_t i, const std::vector<int>& order) {
    Engine::SceneObject& card = locks[i]->Owner();
    if (Engine::SceneObject* number = card.Child(4))
        if (auto* text = number->GetComponentInChildren<Engine::UiText>(true))
            text->text = std::to_string(i + 1);
    if (i < starsCollection.size()) {
        // Stars are stored by level number, i + 1, not by template, so reordering the levels
        // leaves them with the position.
        const int earned = Engine::StoredSettings::GetInt(StoredStarsSystem::KeyOf(static_cast<int>(i) + 1));
        const auto& stars = starsCollection[i].stars;
        // With 2 stars earned, entries 0 and 1 turn on and entry 2 turns off; stars are switched
        // off explicitly as well, so the scene's initial state does not matter.
        for (size_t j = 0; j < stars.size(); ++j)
            stars[j]->SetActive(static_cast<int>(j) < earned);
    }
    if (i >= order.size()) return;
    // For example, if order[4] is 12, the fifth card shows number 5, loads the two Level12
    // pictures and takes its name from LevelNames[11].
    const int t = order[i];
    // This member and the two sprites below are overwritten for each card, so after OnStart they
    // describe the last card filled from the order.
    tempNo = t;
    CurrShape = Engine::Resources::Load<Engine::Sprite>(fmt::format("LevelCards/Level{}", t));
    CurrShape1 = Engine::Resources::Load<Engine::Sprite>(fmt::format("LockedLevelCard/Level{}", t));
    // A picture that fails to load, or a card with no matching image entry, keeps what the scene
    // gave it.
    if (i < levelsShape.size() && CurrShape) levelsShape[i]->sprite = CurrShape;
    if (i < DarkImages.size() && CurrShape1) DarkImages[i]->sprite = CurrShape1;
    if (t >= 1 && static_cast<size_t>(t) <= LevelNames.size())
        if (Engine::SceneObject* name = card.Child(6))
            if (auto* text = name->GetComponentInChildren<Engine::UiText>(true))
                text->text = LevelNames[static_cast<size_t>(t - 1)];
}

void LevelSelection::OnUpdate() {
    // The scroll view is found through Content's parent on each frame; if it or the canvas is
    // missing, the inset stays as it was.
    Engine::SceneObject* view = Content ? Content->Owner().Parent() : nullptr;
    Engine::ScrollView* list = view ? view->GetComponent<Engine::ScrollView>() : nullptr;
    Engine::Canvas* canvas = view ? Engine::Canvas::Of(*view) : nullptr;
    if (!list || !canvas) return;
    // The banner covers the screen's bottom up to its height; the view's bottom edge may be above it.
    const float banner = Monetization::Runtime::MonetizationServices::Ads::BannerHeight();
    // Only the overlap counts, converted from pixels to the view's units. A banner of 150 over a
    // view whose bottom is at 40 covers 110, which at 2 pixels per unit gives an inset of 55; with
    // the bottom at 200 the result is negative and the inset is 0.
    const float covered = banner - Engine::UiLayout::ScreenBox(*view, *canvas).y;
    list->SetBottomInset(covered > 0 ? covered / Engine::UiLayout::PixelsPerUnit(*view, *canvas) : 0);
}

void LevelSelection::SetPanelPostion() {
    const int level = ServiceLocator::Services().GameEconomy().Level();
    // Levels count from 1 and entries from 0, so level 1 uses entry 0. A level with no entry
    // leaves the list where it is.
    if (level < 1 || static_cast<size_t>(level) > SeletionPanelPostions.size()) return;
    Engine::Tween::LocalMoveY(*Content, SeletionPanelPostions[static_cast<size_t>(level - 1)], 0.5f);
}

void LevelSelection::lockedLevelPressed(int levelNo) {
    // The number comes from the card's tap, so one outside the list is dropped before it is used
    // as an index.
    if (levelNo < 1 || static_cast<size_t>(levelNo) > locks.size()) return;
    Engine::Transform& card = locks[static_cast<size_t>(levelNo - 1)]->GetTransform();
    // A shake still running ends first, so the card comes back to its place.
    Engine::Tween::KillAll(card, true);
    Engine::Tween::PunchPosition(card, {16, 0, 0}, 0.4f, 12);
    ServiceLocator::Services().Audio().PlaySound(LockSound, 1, AudioType::Sound);
    // Names the level just before the tapped one: tapping card 5 shows "Finish level 4 to unlock".
    LockHintText->text = fmt::format("Finish level {} to unlock", levelNo - 1);
    // Shown again from the start: its own timer hides it.
    Engine::SceneObject& notice = *LockHint;
    notice.SetActive(false);
    notice.SetActive(true);
}

void LevelSelection::disableAnimator() {
    LevelSelectionAnimator->SetEnabled(false);
}

}  // namespace Game
