#pragma once
// PointerRouter: turns the front end's pointer events into press, drag and release on objects, and
// clicks and scrolls on the UI, at one point of the frame (after the start pass and fixed steps).
//
// Press: overlay buttons first, then the topmost UI graphic that takes touches (overlay canvases
// above the others, then canvas sorting order, then later in the hierarchy), which blocks the world;
// else the enabled box collider of an active object that contains the point and is nearest the main
// camera (ties: higher sorting layer and order of the object's sprite, then later in the hierarchy).
// Only that object receives OnPress, on each of its enabled components that handle the pointer; an
// object without handlers just takes the press. Drag: every frame after the press frame while the
// pointer stays down, moving or not, to the same object, even with its collider switched off. Release:
// once, wherever the pointer is. A pressed object that has become inactive or been destroyed gets no
// drags or release. A UI button clicks when the press and the release land on it, unless the press
// has become a scroll (it moved past a threshold inside a scroll view, or stopped a coasting one).
// A press anywhere in a scroll view's rectangle, also between its items, can scroll it.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

class BoxCollider2D;
class Component;
class Transform;
class OverlayGui;
class SceneObject;
class ScrollView;
class UiButton;
class World;

class PointerRouter {
public:
    enum class EventType : uint8_t { Down, Move, Up };
    struct Event {
        EventType type;
        Vector2 position;
    };

    explicit PointerRouter(World& world, OverlayGui* overlay = nullptr);

    // Front-end side: queue events; they take effect at the next Dispatch.
    void Push(EventType type, Vector2 screenPosition) { events_.push_back({type, screenPosition}); }
    void Dispatch();

    // What a press at this screen point would hit (tools and tests ask).
    SceneObject* HitWorld(Vector2 screenPosition);
    SceneObject* HitUi(Vector2 screenPosition);
    SceneObject* Pressed() const { return pressed_.Get(); }
    // The UI button held down now (null once the press has become a scroll): front ends draw it pressed.
    UiButton* PressedButton() const { return scrolled_ ? nullptr : pressedButton_.Get(); }

private:
    // The scroll view whose rectangle holds the point and that is drawn over `under` (the UI hit
    // there; null: any), so a drag between a list's items scrolls it.
    ScrollView* ScrollViewAt(Vector2 p, SceneObject* under);
    void Press(Vector2 p);
    void Release(Vector2 p);
    void DragFrame();
    template <typename F>
    void Deliver(SceneObject& object, F&& call, const char* action);

    struct ColliderSlot {
        BoxCollider2D* box;
        const Transform* transform;
    };

    World& world_;
    OverlayGui* overlay_;
    std::vector<ColliderSlot> colliders_;
    uint64_t collidersVersion_ = ~uint64_t{0};
    std::vector<Event> events_;
    Ref<SceneObject> pressed_;
    Ref<UiButton> pressedButton_;
    Ref<ScrollView> scroll_;
    Vector2 lastPosition_;
    Vector2 pressPosition_;
    bool scrolled_ = false;
    bool pressedThisFrame_ = false;
    bool overlayPress_ = false;
};

}  // namespace Engine
