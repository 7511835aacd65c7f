#pragma once
// GetMushroom: a right mushroom among wrong ones. Picked up, it draws above the others and runs its
// OnClick list (the emoji cheers, through PlayEmojy); released anywhere, it flies into the basket,
// with stars and the win sound, and reports one part at once.

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game {

class GetMushroom : public InputsHandler {
    ENGINE_COMPONENT(GetMushroom, InputsHandler)
    static void Describe(Engine::TypeBuilder<GetMushroom>& t);

    // Run on every press.
    Engine::EventList OnClick;
    // Where the mushroom goes, and the mushroom shown there.
    Engine::Ref<Engine::Transform> targetPos;
    // The emoji, with the state "hapy emojy".
    Engine::Ref<Engine::Animator> EmojyAnim;

    void OnPress() override;
    void OnRelease() override;
    // The emoji plays its happy face from the start.
    void PlayEmojy();

private:
    Engine::Sequence IntoTheBasket();
};

}  // namespace Game
