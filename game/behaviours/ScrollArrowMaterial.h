#pragma once
// ScrollArrowMaterial: an arrow drawn along a line through its points, its texture running along the
// line at `scrollSpeed` tiles a second. The line renderer carries its own texture offset (its material
// value), so the arrow's material is the line renderer itself.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class LineRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class ScrollArrowMaterial : public Engine::Component {
    ENGINE_COMPONENT(ScrollArrowMaterial, Engine::Component)
    static void Describe(Engine::TypeBuilder<ScrollArrowMaterial>& t);

    Engine::Ref<Engine::LineRenderer> lineRenderer;
    float scrollSpeed = 2;
    std::vector<Engine::Ref<Engine::Transform>> points;
    bool islineDraw = false;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Game
