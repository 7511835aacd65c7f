#pragma once
// DummEye: a pupil that looks towards the finger while the pointer is held, at most 0.1 units from
// its rest place, and goes back to rest when the press ends.
//
// The pointer is taken into the pupil's parent space before it is compared with the pupil's local
// position, so the eye looks the right way wherever its parent sits.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class DummEye : public Engine::Component {
    ENGINE_COMPONENT(DummEye, Engine::Component)
    static void Describe(Engine::TypeBuilder<DummEye>& t);

    // The pupil's rest local position.
    Engine::Vector3 lensOriginalPlace;

    static constexpr float kFollow = 0.3f;
    static constexpr float kReach = 0.1f;

    void OnUpdate() override;
};

}  // namespace Game
