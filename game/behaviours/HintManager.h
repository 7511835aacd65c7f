#pragma once
// HintManager: a pointing hand that shows the player what to do: it runs from where it rests through
// its path points, over `Timer` seconds a pass, then starts again from its rest place, until its
// object is deactivated.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Game {

class HintManager : public Engine::Component {
    ENGINE_COMPONENT(HintManager, Engine::Component)
    static void Describe(Engine::TypeBuilder<HintManager>& t);

    Engine::Ref<Engine::Transform> Hand;
    std::vector<Engine::Ref<Engine::Transform>> points;
    float Timer = 0.2f;
    Engine::Ref<Engine::Transform> startpos;

    // The hand's depth while it moves.
    static constexpr float kHandZ = -6;

    void OnStart() override;

private:
    void Pass();
    void PassDone();
    // The hand at `progress` (0..1) of the path, at constant speed along its straight segments.
    Engine::Vector3 PathPoint(float progress) const;

    // The pass's corners (the hand's start, then the points) and the path length up to each.
    std::vector<Engine::Vector3> corners_;
    std::vector<float> lengths_;
};

}  // namespace Game
