#pragma once
// GreenChilly: the chilli-paste brush, rubbed over the fish (a paint surface). Its picture shows while it
// is held and, when ishideAble, hides on release; a release before the paste is spread shows the hints
// again, one after it reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Game {

class MakeAbleSprite;

class GreenChilly : public InputsHandler {
    ENGINE_COMPONENT(GreenChilly, InputsHandler)
    static void Describe(Engine::TypeBuilder<GreenChilly>& t);

    // The chilli-paste surface.
    Engine::Ref<MakeAbleSprite> makeAble;
    // Hide the brush's picture on release.
    bool ishideAble = true;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
