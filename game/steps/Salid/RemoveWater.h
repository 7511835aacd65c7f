#pragma once
// RemoveWater: the sink's plug. A tap pulls it: the water drains away with its sound over 1.5 s, then
// the part is reported. OnComplet runs at the tap.

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class RemoveWater : public InputsHandler {
    ENGINE_COMPONENT(RemoveWater, InputsHandler)
    static void Describe(Engine::TypeBuilder<RemoveWater>& t);

    // The water, whose sprite renderer fades out.
    Engine::Ref<Engine::Transform> water;
    Engine::EventList OnComplet;

    void OnPress() override;

private:
    Engine::Sequence Drain();
};

}  // namespace Game
