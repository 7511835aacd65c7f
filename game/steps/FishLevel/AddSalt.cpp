/*
 * Acts on a release in two stages: the base handler runs first, then the slot result decides
 * whether the salting scene is set up or nothing more happens.
 */
#include "game/steps/FishLevel/AddSalt.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddSalt)
void AddSalt::Describe(Engine::TypeBuilder<AddSalt>& t) {
    t.Field("AnimBotal", &AddSalt::AnimBotal)
        .Field("oldFish", &AddSalt::oldFish)
        .Field("SaltOnFish", &AddSalt::SaltOnFish)
        .Plays(Engine::Gesture::DragToSlot, 0);
}

void AddSalt::OnRelease() {
    InputsHandler::OnRelease();
    // A miss leaves before anything is disabled or swapped, so the salt can be tried again.
    if (!_positionHandler().IsPosFound()) return;
    Steps::DisableSelf(*this);
    AnimBotal->SetActive(true);
    oldFish->SetActive(false);
    Steps::HideByScale(GetTransform());
    Engine::Tween::Fade(*SaltOnFish, 1, 1.5f);
}

}  // namespace Game
