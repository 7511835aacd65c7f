#pragma once
// ColletCornSeed: a husked corn cob. A tap shakes its kernels off (with their sound for 1.5 s); then
// the cob reports its own part, once. The cob stops only the loop sound it started itself, so a cob
// tapped in the meantime keeps its sound.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ColletCornSeed : public InputsHandler {
    ENGINE_COMPONENT(ColletCornSeed, InputsHandler)
    static void Describe(Engine::TypeBuilder<ColletCornSeed>& t);

    // The cobs of the step, this one included.
    std::vector<Engine::Ref<ColletCornSeed>> colletCornSeeds;
    // The kernels falling.
    Engine::Ref<Engine::SceneObject> Seeds;
    bool isCollected = false;
    bool isChecked = false;

    void OnPress() override;
    // 1.5 s after the tap (called by name).
    void Check();
};

}  // namespace Game
