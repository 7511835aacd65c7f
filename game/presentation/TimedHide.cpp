/*
 * Enabling the component starts a sequence that waits, then deactivates its owner.
 */
#include "game/presentation/TimedHide.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(TimedHide)
void TimedHide::Describe(Engine::TypeBuilder<TimedHide>& t) {
    t.Field("seconds", &TimedHide::seconds);
}

void TimedHide::OnEnable() {
    StartSequence(HideLater());
}

Engine::Sequence TimedHide::HideLater() {
    co_await Engine::Wait(seconds);
    // The object is only deactivated, not destroyed, so showing it again restarts the wait.
    Owner().SetActive(false);
}

}  // namespace Game
