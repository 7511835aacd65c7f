/*
 * Counts calls of ShowtoppingCount and, on the call that finds the count full, starts a delayed
 * change of trays: a timed Invoke of ShowCompletion, a slide of the old tray, then the NextTray
 * callback that swaps the active objects.
 */
#include "game/steps/IceCream/ToppingCounting.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IVfx.h"

namespace Game {

ENGINE_REGISTER(ToppingCounting)
void ToppingCounting::Describe(Engine::TypeBuilder<ToppingCounting>& t) {
    t.Field("Count", &ToppingCounting::Count)
        .Field("TotalCount", &ToppingCounting::TotalCount)
        .Field("thistoppingObject", &ToppingCounting::thistoppingObject)
        .Field("NextToppingObj", &ToppingCounting::NextToppingObj)
        .Field("MainObj", &ToppingCounting::MainObj)
        .Field("card", &ToppingCounting::card)
        .Field("isLastTopping", &ToppingCounting::isLastTopping)
        .Method("ShowtoppingCount", &ToppingCounting::ShowtoppingCount)
        .Method("ShowCompletion", &ToppingCounting::ShowCompletion);
}

void ToppingCounting::ShowtoppingCount() {
    ServiceLocator::Services().Vfx().PlayStarParticles();
    Engine::Log::Info("Count{}", Count);
    // The test comes before the increment: with TotalCount 2, the first two calls raise Count to 1
    // and 2, and the third takes this branch.
    if (Count >= TotalCount) {
        Engine::Log::Info("else{}", Count);
        // Reset before the delay, so a call during the two seconds already counts towards the next
        // tray.
        Count = 0;
        Invoke("ShowCompletion", 2);
        card->SetActive(false);
    } else {
        ++Count;
    }
}

namespace {
// Runs at the end of the 1 s slide, so the old group stays active until its tray has finished
// moving.
Engine::Callback<void()> NextTray(Engine::Ref<ToppingCounting> counter) {
    return [counter] {
        counter->NextToppingObj->Owner().SetActive(true);
        counter->MainObj->SetActive(false);
    };
}
}  // namespace

void ToppingCounting::ShowCompletion() {
    Engine::Log::Info("ShowCompletion{}", Count);
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::ToolAppear, 1);
    Engine::Tween::LocalMoveX(*thistoppingObject, -10, 1)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete(NextTray(Engine::Ref<ToppingCounting>(this)));
}

}  // namespace Game
