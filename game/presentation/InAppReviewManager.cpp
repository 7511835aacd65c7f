/*
 * Runs the rate-us panel from its opening to its closing. A star choice lights the stars and
 * starts the Rating sequence, which thanks the player, may open the store review, reports the
 * count, closes the panel and restarts the game timer. Declining goes straight to the report, the
 * timer and the closing. The rating_ flag is shared by both star handlers, so the first choice
 * wins until OnEnable clears it.
 */
#include "game/presentation/InAppReviewManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/analytics/CustomAnalyticalmanager.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/StoreReviewFlow.h"
#include "game/services/IGameTimer.h"

namespace Game {

ENGINE_REGISTER(InAppReviewManager)
void InAppReviewManager::Describe(Engine::TypeBuilder<InAppReviewManager>& t) {
    t.Field("AllStars", &InAppReviewManager::AllStars)
        .Field("GoldStar", &InAppReviewManager::GoldStar)
        .Field("ThanksText", &InAppReviewManager::ThanksText)
        .Field("_Panel", &InAppReviewManager::_Panel)
        .Field("PlayAbleBlocker", &InAppReviewManager::PlayAbleBlocker)
        .Field("NOthanksBtn", &InAppReviewManager::NOthanksBtn)
        .Method("StarsClick", &InAppReviewManager::StarsClick)
        .Method("ShowForlessThenThreeStart", &InAppReviewManager::ShowForlessThenThreeStart)
        .Method("NoThanks_Click", &InAppReviewManager::NoThanks_Click)
        .Method("HideRateUsPanel", &InAppReviewManager::HideRateUsPanel)
        .Method("CallRateUs", &InAppReviewManager::CallRateUs)
        .Method("showNoThanks", &InAppReviewManager::showNoThanks);
}

void InAppReviewManager::OnEnable() {
    rating_ = false;
    // The method is named by text, so renaming showNoThanks means changing this string too. The
    // delay lets the stars stand alone before the decline button grows in.
    Invoke("showNoThanks", 2);
}

void InAppReviewManager::showNoThanks() {
    if (Engine::Transform* button = NOthanksBtn.Get()) Engine::Tween::Scale(*button, 1, 1).SetLink(*this);
}

void InAppReviewManager::LightStars(int a) {
    // The clamp keeps the loop inside the list: with five stars, 7 lights five and -1 lights none.
    // Stars are only ever switched on here, and empty entries are skipped.
    const size_t lit = static_cast<size_t>(std::clamp(a, 0, static_cast<int>(AllStars.size())));
    for (size_t i = 0; i < lit; ++i) {
        Engine::UiImage* star = AllStars[i].Get();
        if (!star) continue;
        star->SetEnabled(true);
        star->sprite = GoldStar;
    }
}

void InAppReviewManager::StarsClick(int a) {
    if (rating_) return;
    LightStars(a);
    StartSequence(Rating(a, true));
}

// Same course as StarsClick, but passing false keeps the store review and the IsRating mark out of
// it, whatever the count.
void InAppReviewManager::ShowForlessThenThreeStart(int a) {
    if (rating_) return;
    LightStars(a);
    StartSequence(Rating(a, false));
}

Engine::Sequence InAppReviewManager::Rating(int a, bool withReview) {
    // One rating per showing of the panel: a second tap while the thank-you shows changes nothing.
    rating_ = true;
    co_await Engine::Wait(0.5f);
    // Hides the stars' whole objects, not just their images, before the thank-you takes over.
    for (Engine::Ref<Engine::UiImage>& star : AllStars)
        if (Engine::UiImage* s = star.Get()) s->Owner().SetActive(false);
    if (Engine::SceneObject* thanks = ThanksText.Get()) thanks->SetActive(true);
    // With TopRating at 4, a choice of 4 or 5 through StarsClick passes and 3 does not.
    if (withReview && a >= TopRating) {
        // Stored before the review flow starts, so the mark does not depend on how that flow ends.
        Engine::StoredSettings::SetInt(GameConstants::IsRating, 1);
        CallRateUs();
    }
    CustomAnalyticalmanager::ExtraEventsDictionary(std::to_string(a) + " Stars");
    co_await Engine::Wait(0.8f);
    HideRateUsPanel();
    ServiceLocator::Services().GameTimer().StartTimer();
}

// Leaves IsRating untouched, since no rating was given.
void InAppReviewManager::NoThanks_Click() {
    CustomAnalyticalmanager::ExtraEventsDictionary("NoThanks");
    ServiceLocator::Services().GameTimer().StartTimer();
    HideRateUsPanel();
}

void InAppReviewManager::HideRateUsPanel() {
    if (Engine::SceneObject* blocker = PlayAbleBlocker.Get()) blocker->SetActive(false);
    if (Engine::SceneObject* panel = _Panel.Get()) panel->SetActive(false);
}

void InAppReviewManager::CallRateUs() {
    StoreReviewFlow::Start(_Panel, PlayAbleBlocker);
}

}  // namespace Game
