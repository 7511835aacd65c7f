#pragma once
// ScrollView: a drag on it moves its content's local position along its axes, kept within the
// content's extent, and coasts on after the release with decaying speed. It moves the content only
// while dragged, coasting or springing back, so code may tween the content at other times.
//
// The pointer router starts the drag from a press anywhere inside the view, also between its
// content's graphics. A press while the content coasts stops it and clicks nothing.
//
// With `elasticity` above 0 the ends are soft, as on a phone: a drag past an end moves the content
// less and less the farther it goes, and after the release (or when coasting runs into an end) the
// content springs back in about that many seconds. With 0 the content stops hard at its ends.
// The far end (the bottom of a vertical list) can be kept clear of a band the view does not own (a
// banner over its bottom): SetBottomInset.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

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
    // Seconds the content takes to spring back from past an end; 0: hard ends.
    float elasticity = 0;

    // Called by the pointer router with the pointer moved by `delta` canvas units.
    void BeginDrag();
    void Drag(Vector2 delta, float dt);
    void EndDrag();
    bool IsDragging() const { return dragging_; }
    bool IsMoving() const { return dragging_ || velocity_.x != 0 || velocity_.y != 0 || !AtRest(); }
    void StopMovement();
    Vector2 Velocity() const { return velocity_; }

    // Canvas units at the view's bottom that the content's far end stays above.
    void SetBottomInset(float units) { bottomInset_ = units; }
    float BottomInset() const { return bottomInset_; }

    void OnUpdate() override;

private:
    // How far the content at local position p must move to be within its extent (0 when it is).
    Vector2 Overshoot(Vector3 p) const;
    bool AtRest() const;
    void MoveContent(Vector2 delta);
    Vector2 velocity_;
    // While dragged: where the drag alone would have put the content (before the soft ends).
    Vector3 dragPosition_;
    float bottomInset_ = 0;
    bool dragging_ = false;
};

}  // namespace Engine
