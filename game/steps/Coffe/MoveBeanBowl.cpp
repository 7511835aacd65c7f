/*
 * Starts a pouring animation with a tap and leaves the report to AnimationComplete, registered by
 * name, so the step finishes with the clip and not with the tap.
 */
#include "game/steps/Coffe/MoveBeanBowl.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(MoveBeanBowl)
void MoveBeanBowl::Describe(Engine::TypeBuilder<MoveBeanBowl>& t) {
    t.Field("BowlBeansAdding", &MoveBeanBowl::BowlBeansAdding)
        .Method("AnimationComplete", &MoveBeanBowl::AnimationComplete)
        .Reports(1)
        .Plays(Engine::Gesture::Tap, 0);
}

void MoveBeanBowl::OnStart() {
    // The base start runs first, then StartFunc activates the bowl without another step having to
    // do it.
    InputsHandler::OnStart();
    BaseInputHandler::StartFunc();
}

void MoveBeanBowl::OnPress() {
    InputsHandler::OnPress();
    BowlBeansAdding->SetEnabled(true);
    Steps::DisableSelf(*this);
    Steps::HideByScale(GetTransform());
}

void MoveBeanBowl::AnimationComplete() {
    Steps::Report(*this);
}

}  // namespace Game
