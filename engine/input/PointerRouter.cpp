/*
 * Turns queued pointer events into calls on game objects and UI, and keeps the polled Input state
 * in step. Push only stores events; Dispatch replays them in order, updating Input before it calls
 * Press or Release, so handlers that poll Input see the event being handled. Press decides who
 * owns the pointer and records it in overlayPress_, pressedButton_, scroll_ or pressed_. DragFrame
 * and Release then follow those records and do not choose a new target.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/ActionGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OverlayGui.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiLayout.h"

namespace Engine {
namespace {

// A press that moves farther than this (in pixels) scrolls instead of clicking.
constexpr float kDragThreshold = 10;

// The search starts at the object itself. A disabled match does not end it: the walk goes on to
// the parents. A null object gives null.
template <typename T>
T* InAncestors(SceneObject* o) {
    for (; o; o = o->Parent())
        if (T* t = o->GetComponent<T>(); t && t->IsActiveAndEnabled()) return t;
    return nullptr;
}

// Strict: an object is not below itself.
bool RouterIsBelow(const SceneObject& o, const SceneObject& ancestor) {
    for (const SceneObject* p = o.Parent(); p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

}  // namespace

ENGINE_REGISTER(BoxCollider2D)
void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Field("size", &BoxCollider2D::size).Field("offset", &BoxCollider2D::offset);
}

PointerRouter::PointerRouter(World& world, OverlayGui* overlay) : world_(world), overlay_(overlay) {
    events_.reserve(16);
    // The polled pointer belongs to the running game: a new one starts with the pointer up, whatever
    // the previous game left behind.
    Input::down_ = false;
    Input::pressedThisFrame_ = false;
    Input::releasedThisFrame_ = false;
    Input::phase_ = TouchPhase::Ended;
    Input::axisDelta_ = {};
}

// Scans all graphics and keeps the best rank. The canvas mode is compared before the sorting
// order, so an overlay canvas of order 0 beats another canvas of order 50.
SceneObject* PointerRouter::HitUi(Vector2 p) {
    SceneObject* best = nullptr;
    int bestRank[3] = {0, 0, 0};
    for (Component* c : world_.ComponentsOf(UiGraphic::StaticType())) {
        auto* g = static_cast<UiGraphic*>(c);
        if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
        Canvas* canvas = Canvas::Of(g->Owner());
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        if (!UiLayout::Contains(g->Owner(), *canvas, p)) continue;
        if (!UiLayout::Unclipped(g->Owner(), *canvas, p)) continue;
        const int rank[3] = {canvas->renderMode == CanvasMode::ScreenOverlay ? 1 : 0, canvas->sortingOrder,
                             0};
        // Later in the hierarchy draws on top, so among equals the last hit wins.
        if (!best || rank[0] > bestRank[0] || (rank[0] == bestRank[0] && rank[1] >= bestRank[1])) {
            best = &g->Owner();
            bestRank[0] = rank[0];
            bestRank[1] = rank[1];
        }
    }
    return best;
}

ScrollView* PointerRouter::ScrollViewAt(Vector2 p, SceneObject* under) {
    for (Component* c : world_.ComponentsOf(ScrollView::StaticType())) {
        auto* view = static_cast<ScrollView*>(c);
        if (!view->IsActiveAndEnabled()) continue;
        Canvas* canvas = Canvas::Of(view->Owner());
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        if (!UiLayout::Contains(view->Owner(), *canvas, p) || !UiLayout::Unclipped(view->Owner(), *canvas, p))
            continue;
        // Only a view drawn over what was hit: one inside it.
        if (under && !RouterIsBelow(view->Owner(), *under)) continue;
        return view;
    }
    return nullptr;
}

SceneObject* PointerRouter::HitWorld(Vector2 p) {
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Vector3 point = camera->ScreenToWorldPoint({p.x, p.y, 0});
    const float eyeZ = camera->GetTransform().Position().z;
    // The slots hold raw pointers, so they may be used only while the world's structure version is
    // unchanged. The initial version, all bits set, makes the first call build the list.
    if (collidersVersion_ != world_.StructureVersion()) {
        // Each collider with its transform, so the scan below touches the two independently.
        colliders_.clear();
        for (Component* c : world_.ComponentsOf(BoxCollider2D::StaticType()))
            colliders_.push_back({static_cast<BoxCollider2D*>(c), &c->GetTransform()});
        collidersVersion_ = world_.StructureVersion();
    }
    BoxCollider2D* best = nullptr;
    float bestDepth = 0;
    int bestLayer = 0, bestOrder = 0;
    const Vector2 at = point.XY();
    for (const ColliderSlot& slot : colliders_) {
        BoxCollider2D* box = slot.box;
        const Affine2D& pose = slot.transform->LocalToWorld();
        // The rectangle test comes first, so the state of a collider is looked up only when it
        // contains the point.
        if (!box->Contains(pose, at) || !box->IsLive() || box->Owner().IsPendingDestroy()) continue;
        // The smaller depth wins: with the camera at z -10, boxes at z 0 and 5 have depths 10 and
        // 15, and the first is taken.
        const float depth = pose.tz - eyeZ;
        int layer = 0, order = 0;
        // A collider without a sprite competes as layer 0, order 0.
        if (const auto* sprite = box->Owner().GetComponent<SpriteRenderer>()) {
            layer = sprite->sortingLayer;
            order = sprite->sortingOrder;
        }
        const bool better =
            !best || depth < bestDepth ||
            (depth == bestDepth && (layer > bestLayer || (layer == bestLayer && order >= bestOrder)));
        if (better) {
            best = box;
            bestDepth = depth;
            bestLayer = layer;
            bestOrder = order;
        }
    }
    return best ? &best->Owner() : nullptr;
}

// Calls the handler on each started, enabled component that handles the pointer. The count is read
// again on every pass because a handler may change the component list, and delivery stops once a
// handler has made the object inactive.
template <typename F>
void PointerRouter::Deliver(SceneObject& object, F&& call, const char* action) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (!(c.Type().callbacks & kHasPointer) || !c.IsActiveAndEnabled() || !c.IsStarted()) continue;
        ActionGuard::Run(&c, action, [&] { call(c); });
        if (!object.ActiveInHierarchy()) return;
    }
}

void PointerRouter::Press(Vector2 p) {
    pressPosition_ = p;
    lastPosition_ = p;
    scrolled_ = false;
    pressedThisFrame_ = true;
    // Remembered until Release, which then goes to the overlay alone.
    overlayPress_ = overlay_ && overlay_->TakePress(p);
    if (overlayPress_) return;
    SceneObject* ui = HitUi(p);
    ScrollView* scroll = ui ? InAncestors<ScrollView>(ui) : nullptr;
    // The hit graphic may lie behind a list, such as a panel with a scroll view inside it, so its
    // ancestors alone do not settle the matter.
    if (!scroll) scroll = ScrollViewAt(p, ui);
    if (scroll) {
        scroll_ = Ref<ScrollView>(scroll);
        // A touch on a moving list stops it; that touch presses nothing in it.
        if (scroll->IsMoving()) {
            // Starting the drag here with scrolled_ set lets DragFrame follow the finger without
            // waiting for the threshold, and keeps Release from clicking.
            scroll->StopMovement();
            scroll->BeginDrag();
            scrolled_ = true;
        }
    }
    // Any UI hit ends the search, even with no button above it; pressedButton_ is then empty and
    // the world gets nothing.
    if (ui) {
        pressedButton_ = Ref<UiButton>(InAncestors<UiButton>(ui));
        return;
    }
    if (scroll) return;
    SceneObject* hit = HitWorld(p);
    // Set before OnPress runs, so a handler that asks Pressed() already gets this object.
    pressed_ = Ref<SceneObject>(hit);
    if (hit)
        Deliver(
            *hit, [](Component& c) { c.OnPress(); }, "OnPress");
}

void PointerRouter::Release(Vector2 p) {
    if (overlayPress_) {
        overlay_->Release(p);
        overlayPress_ = false;
        return;
    }
    if (ScrollView* s = scroll_.Get()) s->EndDrag();
    if (UiButton* b = pressedButton_.Get(); b && !scrolled_) {
        // The hit test is repeated at the release point and the buttons are compared, not the
        // graphics: pressing a button's label and releasing on its background still clicks.
        SceneObject* ui = HitUi(p);
        if (ui && InAncestors<UiButton>(ui) == b) b->Click();
    }
    pressedButton_.Reset();
    scroll_.Reset();
    if (SceneObject* o = pressed_.Get(); o && o->ActiveInHierarchy())
        Deliver(
            *o, [](Component& c) { c.OnRelease(); }, "OnRelease");
    pressed_.Reset();
}

void PointerRouter::DragFrame() {
    if (ScrollView* s = scroll_.Get()) {
        // Exactly 10 pixels is still a click. lastPosition_ has stayed at the press point until
        // now, so the first drag covers the whole way: a jump of 12 pixels scrolls by 12, not 2.
        if (!scrolled_ && Vector2::Distance(Input::position_, pressPosition_) > kDragThreshold) {
            scrolled_ = true;
            s->BeginDrag();
            lastPosition_ = pressPosition_;
        }
        if (scrolled_) {
            Canvas* canvas = Canvas::Of(s->Owner());
            // Converts pixels to canvas units: at 1.5 pixels per unit, 30 pixels scroll by 20
            // units.
            const float ppu = canvas ? UiLayout::PixelsPerUnit(s->Owner(), *canvas) : 1;
            s->Drag((Input::position_ - lastPosition_) / ppu, Time::DeltaTime());
            lastPosition_ = Input::position_;
        }
    }
    if (SceneObject* o = pressed_.Get(); o && o->ActiveInHierarchy())
        Deliver(
            *o, [](Component& c) { c.OnDrag(); }, "OnDrag");
}

// Runs one frame of input. The pressed and released flags hold from one call to the next, and a
// Down and Up queued together set both.
void PointerRouter::Dispatch() {
    Input::pressedThisFrame_ = false;
    Input::releasedThisFrame_ = false;
    pressedThisFrame_ = false;
    bool moved = false;
    Vector2 movedFrom = Input::position_;
    for (size_t i = 0; i < events_.size(); ++i) {
        // Copied, because a handler may Push and so reallocate the vector. The index loop also
        // handles events added that way in this same call.
        const Event e = events_[i];
        switch (e.type) {
            case EventType::Down:
                // A second Down while the pointer is held is ignored, as is an Up without a press,
                // so presses and releases stay paired.
                if (Input::down_) break;
                Input::down_ = true;
                Input::position_ = e.position;
                // Movement is measured from the press point, which leaves out the jump to it.
                movedFrom = e.position;
                Input::pressedThisFrame_ = true;
                Input::phase_ = TouchPhase::Began;
                Press(e.position);
                break;
            case EventType::Move:
                // Any change counts, so a pointer that moves away and back within a frame is Moved
                // although its axis delta is zero.
                moved = moved || !(e.position == Input::position_);
                Input::position_ = e.position;
                break;
            case EventType::Up:
                if (!Input::down_) break;
                Input::position_ = e.position;
                Input::down_ = false;
                Input::releasedThisFrame_ = true;
                Input::phase_ = TouchPhase::Ended;
                Release(e.position);
                break;
        }
    }
    events_.clear();
    // On a screen 1080 pixels wide, 270 pixels give 270 * 144 / 1080 = 36 units.
    const float unitsPerPixel = Input::kAxisUnitsPerScreenWidth / static_cast<float>(Screen::Width());
    Input::axisDelta_ = (Input::position_ - movedFrom) * unitsPerPixel;
    // The press frame keeps the phase Began and gets no drag.
    if (Input::down_ && !Input::pressedThisFrame_) {
        Input::phase_ = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        if (!pressedThisFrame_) DragFrame();
    }
}

}  // namespace Engine
