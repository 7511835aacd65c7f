/*
 * The release disables the bottle and starts a sequence that flies it to the pouring object,
 * activates that object on arrival and shrinks the bottle away. Describe declares 0 parts, since
 * nothing here reports.
 */
#include "game/steps/noodles/AddSouceOnNoodles.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;

ENGINE_REGISTER(AddSouceOnNoodles)
void AddSouceOnNoodles::Describe(Engine::TypeBuilder<AddSouceOnNoodles>& t) {
    t.Field("AnimationObj", &AddSouceOnNoodles::AnimationObj)
        .Field("SouceInBowl", &AddSouceOnNoodles::SouceInBowl)
        .Field("SouceInBowlAlpha", &AddSouceOnNoodles::SouceInBowlAlpha)
        .Field("XValue", &AddSouceOnNoodles::XValue)
        .Field("YValue", &AddSouceOnNoodles::YValue)
        .Field("fadeValue", &AddSouceOnNoodles::fadeValue, "alpha")
        .Plays(Engine::Gesture::Release, 0)
        .Target("AnimationObj");
}

void AddSouceOnNoodles::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    StartSequence(Pour());
}

Engine::Sequence AddSouceOnNoodles::Pour() {
    // Waits on the tween itself and not on a matching delay, so the move time can be changed in
    // this one place.
    co_await Engine::WaitTween(Tween::Move(GetTransform(), AnimationObj->GetTransform().Position(), 0.5f));
    AnimationObj->SetActive(true);
    // The fade starts 1.5 s after the pouring object appears and lasts 2.5 s, so the layer reaches
    // fadeValue 4 s after the bottle's arrival. The sequence does not wait for it.
    Tween::Fade(*SouceInBowlAlpha, fadeValue, 2.5f).SetDelay(1.5f);
    Steps::HideByScale(GetTransform());
}

}  // namespace Game
