#include "game/steps/Sushi/OffOven.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// Where the cap lands: off the screen on the left, in world space.
const Engine::Vector3 kCapAway{-10, 0, 0};
}  // namespace

ENGINE_REGISTER(OffOven)
void OffOven::Describe(Engine::TypeBuilder<OffOven>& t) {
    t.Field("OvenAnim", &OffOven::OvenAnim).Field("Cap", &OffOven::Cap).Plays(Engine::Gesture::Tap, 1);
}

void OffOven::OnPress() {
    InputsHandler::OnPress();
    Steps::DisableSelf(*this);
    HideImage();
    OvenAnim->SetEnabled(false);
    Engine::Tween::Jump(*Cap, kCapAway, 2, 1, 0.5f);
    Steps::Report(*this);
}

}  // namespace Game
