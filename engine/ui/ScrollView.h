#pragma once
// ScrollView: a drag on it moves its content's local position along its axes, kept within the
// content's extent, and coasts on after the release with decaying speed. It moves the content only
// while dragged or coasting, so code may tween the content at other times.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Transform;
class UiRect;

class ScrollView : public Component {
    ENGINE_COMPONENT(ScrollView, Component)
    static void Describe(TypeBuilder<ScrollView>& t);

    Ref<Transform> content;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    // Share of the speed kept after one second of coasting.
    float decelerationRate = 0.135f;

    // Called by the pointer router with the pointer moved by `delta` canvas units.
    void BeginDrag();
    void Drag(Vector2 delta, float dt);
    void EndDrag();
    bool IsMoving() const { return dragging_ || velocity_.x != 0 || velocity_.y != 0; }
    void StopMovement() { velocity_ = {}; }

    void OnUpdate() override;

private:
    void MoveContent(Vector2 delta);
    Vector2 velocity_;
    bool dragging_ = false;
};

}  // namespace Engine
