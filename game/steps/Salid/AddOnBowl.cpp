/*
 * Swaps the held picture for the one in the bowl at once, then lets Serve time the rest. The
 * object is disabled before Serve starts, so the same salad is not served twice.
 */
#include "game/steps/Salid/AddOnBowl.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Wait;

ENGINE_REGISTER(AddOnBowl)
void AddOnBowl::Describe(Engine::TypeBuilder<AddOnBowl>& t) {
    t.Field("Bowl", &AddOnBowl::Bowl)
        .Field("ItemInBowl", &AddOnBowl::ItemInBowl)
        .Plays(Engine::Gesture::Release, 1);
}

void AddOnBowl::OnRelease() {
    InputsHandler::OnRelease();
    HideImage();
    Steps::DisableSelf(*this);
    StartSequence(Serve());
}

Engine::Sequence AddOnBowl::Serve() {
    ItemInBowl->SetActive(true);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    // Shows the filled bowl for half a second before it slides; the report follows 1 s after the
    // release.
    co_await Wait(0.5f);
    Engine::Tween::LocalMoveX(*Bowl, -8.34f, 0.5f);
    co_await Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
