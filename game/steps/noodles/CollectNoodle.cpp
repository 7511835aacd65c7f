/*
 * The release does the whole swap at once: input goes off, the strainer's own image is hidden, and
 * the clip, the pot's noodles and the water change over. MoveBowl is not called from here; it is
 * registered by name in Describe for a caller bound to it.
 */
#include "game/steps/noodles/CollectNoodle.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CollectNoodle)
void CollectNoodle::Describe(Engine::TypeBuilder<CollectNoodle>& t) {
    t.Field("NodelInBowl", &CollectNoodle::NodelInBowl)
        .Field("NoodleCollection", &CollectNoodle::NoodleCollection)
        .Field("water", &CollectNoodle::water)
        .Field("BowlAnim", &CollectNoodle::BowlAnim)
        .Method("MoveBowl", &CollectNoodle::MoveBowl)
        .Plays(Engine::Gesture::Release, 0)
        .Target("NoodleCollection");
}

void CollectNoodle::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    NoodleCollection->SetEnabled(true);
    NodelInBowl->SetEnabled(false);
    water->SetActive(true);
    BowlAnim->SetActive(false);
}

void CollectNoodle::MoveBowl() {
    // 14 is the local x to arrive at, not a distance to add.
    Engine::Tween::LocalMoveX(NoodleCollection->GetTransform(), 14, 1);
}

}  // namespace Game
