/*
 * Treats a release as placing the vegetable, disabling the script before it reports, while
 * ActivateAll separately opens other steps to input.
 */
#include "game/steps/pasta/PlaceVagitable.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(PlaceVagitable)
void PlaceVagitable::Describe(Engine::TypeBuilder<PlaceVagitable>& t) {
    t.Field("VagitableOnWood", &PlaceVagitable::VagitableOnWood)
        .Field("isToshowStart", &PlaceVagitable::isToshowStart)
        .Field("Shows", &PlaceVagitable::Shows)
        .Method("ActivateAll", &PlaceVagitable::ActivateAll)
        .Plays(Engine::Gesture::Release, 1);
}

void PlaceVagitable::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    VagitableOnWood->SetActive(true);
    Steps::Report(*this);
}

void PlaceVagitable::ActivateAll() {
    // Each entry must be set and its object must carry an InputsHandler, since the hint is asked
    // for on that script. An empty list does nothing, and canDrag is not touched here.
    for (const auto& collider : Shows) {
        collider->SetEnabled(true);
        Engine::Require(collider->Owner().GetComponent<InputsHandler>()).ShowHintAnim();
    }
}

}  // namespace Game
