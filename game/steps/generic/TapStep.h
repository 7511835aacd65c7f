#pragma once
// TapStep: an object that acts when pressed: it disables itself, shows its result objects, starts its
// animators, optionally hides its own sprite and plays its effect sound, and reports one part (at once
// or after a delay).

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class TapStep : public InputsHandler {
    ENGINE_COMPONENT(TapStep, InputsHandler)
    static void Describe(Engine::TypeBuilder<TapStep>& t);

    std::vector<Engine::Ref<Engine::SceneObject>> results;
    std::vector<Engine::Ref<Engine::Animator>> animators;
    bool hideSelf = false;
    // Seconds after the tap until the part is reported.
    float reportDelay = 0;

    void OnPress() override;

private:
    Engine::Sequence ReportLater();
};

}  // namespace Game
