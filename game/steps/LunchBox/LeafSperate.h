#pragma once
// LeafSperate: one leaf pulled off the head. A tap makes it jump onto the plate, where the leaves
// lying there are shown; each leaf reports its own part.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class LeafSperate : public InputsHandler {
    ENGINE_COMPONENT(LeafSperate, InputsHandler)
    static void Describe(Engine::TypeBuilder<LeafSperate>& t);

    // The other leaves of the head (kept for the designers; the leaves act on their own).
    std::vector<Engine::Ref<LeafSperate>> leafSperates;
    bool isCollected = false;
    // Where the leaf jumps, and the leaves shown lying there.
    Engine::Ref<Engine::Transform> LeafsInPlate;

    void OnPress() override;

private:
    Engine::Sequence ToThePlate();
};

}  // namespace Game
