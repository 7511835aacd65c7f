#pragma once
// OilAddOnPan: the oil bottle. A tap starts the pouring animation; a second later the oil spreads in
// the pot. It reports nothing itself: the level reports the part, for example from the end of the
// pouring animation.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game {

class OilAddOnPan : public InputsHandler {
    ENGINE_COMPONENT(OilAddOnPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<OilAddOnPan>& t);

    Engine::Ref<Engine::Animator> Anim;
    // The oil in the pot, grown to full size.
    Engine::Ref<Engine::Transform> WaterInKattel;

    void OnPress() override;
};

}  // namespace Game
