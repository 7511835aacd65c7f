/*
 * Keeps the hints hidden until the shovel is held, then replaces the shovel with its digging
 * object on release, wherever that happens.
 */
#include "game/steps/PopCorn/DigIt.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(DigIt)
void DigIt::Describe(Engine::TypeBuilder<DigIt>& t) {
    t.Field("DigAnim", &DigIt::DigAnim).Plays(Engine::Gesture::Release, 0);
}

void DigIt::OnStart() {
    InputsHandler::OnStart();
    HideHints();
}

void DigIt::OnPress() {
    InputsHandler::OnPress();
    // The tilt is never turned back in this class; OnRelease hides the image instead.
    Engine::Tween::LocalRotate(GetTransform(), -100, 0.3f);
    ShowHints();
}

void DigIt::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    DigAnim->SetActive(true);
    HideHints();
}

}  // namespace Game
