#pragma once
// StartOven: the oven's start switch. A single tap starts the baking animation, and from then on the
// fill bar follows its clip by itself. It reports nothing itself: the level reports the part, for
// example from the end of the baking clip.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class UiImage;
}  // namespace Engine

namespace Game {

class StartOven : public InputsHandler {
    ENGINE_COMPONENT(StartOven, InputsHandler)
    static void Describe(Engine::TypeBuilder<StartOven>& t);

    // The oven's baking animation.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::UiImage> fillbar;
    // The baking has been started.
    bool isHolding = false;

    void OnStart() override;
    void OnPress() override;
    void OnUpdate() override;
};

}  // namespace Game
