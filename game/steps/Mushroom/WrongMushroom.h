#pragma once
// WrongMushroom: a mushroom that must not be picked. Pressed, it rises above the others, shakes its
// head (its clip, through the bool "iswrong"), runs its OnClick list (the emoji frowns, through
// PlayEmojy), plays its sound and buzzes once; released, it drops back to its drawing order. It never
// reports, and takes no press until its clip has ended (OnCompleteAnim).

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class WrongMushroom : public InputsHandler {
    ENGINE_COMPONENT(WrongMushroom, InputsHandler)
    static void Describe(Engine::TypeBuilder<WrongMushroom>& t);

    // Run on every press.
    Engine::EventList OnClick;
    // Drawing order after the release.
    int SortingOrder = 8;
    // The mushroom's own clip, with the bool "iswrong".
    Engine::Ref<Engine::Animator> WrongMashroomAnim;
    // The emoji, with the state "emojy".
    Engine::Ref<Engine::Animator> EmojyAnim;

    void OnPress() override;
    void OnRelease() override;
    // The end of the wrong-shake clip: the mushroom takes presses again.
    void OnCompleteAnim();
    // The emoji plays its frown from the start.
    void PlayEmojy();
};

}  // namespace Game
