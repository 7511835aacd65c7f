// Reflection and behaviour of the UI components.

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRectMask.h"
#include "engine/ui/UiText.h"

namespace Engine {

ENGINE_REGISTER(Canvas)
void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("worldCamera", &Canvas::worldCamera);
}

// Only the height counts: a reference height of 1280 on a screen 2560 pixels high gives 2,
// whatever the width. A reference height of 0 or less falls back to 1 instead of dividing by it.
float Canvas::ScaleFactor() const {
    return referenceResolution.y > 0 ? static_cast<float>(Screen::Height()) / referenceResolution.y : 1;
}

Affine2D Canvas::CanvasToScreen() const {
    if (renderMode == CanvasMode::World) {
        const Camera* cam = worldCamera.Get() ? worldCamera.Get() : Camera::Main();
        const Affine2D world = GetTransform().LocalToWorld();
        if (!cam) return world;
        // The orthographic camera is affine: screen = scale * (world - eye) + half screen.
        const Vector3 eye = cam->GetTransform().Position();
        // orthographicSize is half the visible height in world units, so with 1280 pixels and a
        // size of 5 one world unit covers 128 pixels. Both axes share this factor, and the width
        // only moves the centre.
        const float sy = static_cast<float>(Screen::Height()) / (2 * cam->orthographicSize);
        Affine2D view;
        view.a = sy;
        view.d = sy;
        view.tx = -eye.x * sy + static_cast<float>(Screen::Width()) / 2;
        view.ty = -eye.y * sy + static_cast<float>(Screen::Height()) / 2;
        return view * world;
    }
    const float s = ScaleFactor();
    Affine2D m;
    m.a = s;
    m.d = s;
    m.tx = static_cast<float>(Screen::Width()) / 2;
    m.ty = static_cast<float>(Screen::Height()) / 2;
    return m;
}

// The search starts at the object itself, so an object that carries a canvas belongs to that one
// and not to a canvas further up.
Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Affine2D UiLayout::ScreenMatrix(const SceneObject& element, const Canvas& canvas) {
    const Affine2D elementWorld = element.GetTransform().LocalToWorld();
    if (canvas.renderMode == CanvasMode::World) return canvas.CanvasToScreen() * elementWorld;
    // For screen-space canvases the inverse takes the canvas's own pose out of the element's world
    // pose. Moving or scaling the canvas object therefore does not shift what it shows.
    const Affine2D canvasWorld = canvas.GetTransform().LocalToWorld();
    return canvas.CanvasToScreen() * canvasWorld.Inverse() * elementWorld;
}

bool UiLayout::Contains(const SceneObject& element, const Canvas& canvas, Vector2 screenPoint) {
    const UiRect* rect = element.GetComponent<UiRect>();
    if (!rect) return false;
    // An element scaled to nothing (waiting to pop in) covers no point.
    const Affine2D m = ScreenMatrix(element, canvas);
    if (m.Determinant() == 0) return false;
    // The point is taken into the element's space instead of testing a screen box, so a rotated
    // element is hit by its true shape. Points on the edges count as inside.
    const Vector3 local = m.Inverse().TransformPoint(Vector3(screenPoint));
    const Vector2 lo = rect->Min(), hi = rect->Max();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

float UiLayout::PixelsPerUnit(const SceneObject& element, const Canvas& canvas) {
    const Affine2D m = ScreenMatrix(element, canvas);
    // The determinant is the factor by which areas grow, so its root is the mean scale of both
    // axes, free of rotation and mirroring: scales of 2 and 8 give 4. A collapsed element gives 1,
    // so the result can be divided by.
    const float det = std::fabs(m.Determinant());
    return det > 0 ? std::sqrt(det) : 1;
}

Rect UiLayout::ScreenBox(const SceneObject& element, const Canvas& canvas) {
    const UiRect* rect = element.GetComponent<UiRect>();
    if (!rect) return {};
    const Affine2D m = ScreenMatrix(element, canvas);
    const Vector2 lo = rect->Min(), hi = rect->Max();
    // The limits start inverted so that the first corner sets all four. Every corner is needed
    // because a rotation can make any of them the outermost.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector2 corner : {lo, hi, Vector2{lo.x, hi.y}, Vector2{hi.x, lo.y}}) {
        const Vector3 p = m.TransformPoint(Vector3(corner));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The clip is written only when an active mask is found; on false the caller's rectangle is left
// as it was.
bool UiLayout::ClipOf(const SceneObject& element, const Canvas& canvas, Rect& clip) {
    bool clipped = false;
    for (const SceneObject* o = element.Parent(); o; o = o->Parent()) {
        const UiRectMask* mask = o->GetComponent<UiRectMask>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        const Rect box = ScreenBox(*o, canvas);
        if (!clipped) {
            clip = box;
            clipped = true;
            continue;
        }
        const float x0 = std::max(clip.x, box.x), y0 = std::max(clip.y, box.y);
        const float x1 = std::min(clip.x + clip.width, box.x + box.width);
        const float y1 = std::min(clip.y + clip.height, box.y + box.height);
        // Masks that do not meet give size 0 rather than a negative one: spans 0..100 and 150..200
        // give x0 = 150, x1 = 100 and width 0. Masks further up cannot widen it again.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return clipped;
}

bool UiLayout::Unclipped(const SceneObject& element, const Canvas& canvas, Vector2 screenPoint) {
    Rect clip;
    // The size is tested first so that an empty overlap hides every point, whatever Contains says
    // about a point on the edge.
    return !ClipOf(element, canvas, clip) ||
           (clip.width > 0 && clip.height > 0 && clip.Contains(screenPoint));
}

ENGINE_REGISTER(UiRectMask)
void UiRectMask::Describe(TypeBuilder<UiRectMask>&) {}

ENGINE_REGISTER(UiRect)
void UiRect::Describe(TypeBuilder<UiRect>& t) {
    t.Field("size", &UiRect::size).Field("pivot", &UiRect::pivot);
}

ENGINE_REGISTER(UiGraphic)
void UiGraphic::Describe(TypeBuilder<UiGraphic>& t) {
    t.Field("color", &UiGraphic::color).Field("raycastTarget", &UiGraphic::raycastTarget);
}

ENGINE_REGISTER(UiImage)
void UiImage::Describe(TypeBuilder<UiImage>& t) {
    t.Field("sprite", &UiImage::sprite)
        .Field("type", &UiImage::type)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillOrigin", &UiImage::fillOrigin)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillClockwise", &UiImage::fillClockwise)
        .Field("preserveAspect", &UiImage::preserveAspect);
}

UiImage::Slices UiImage::Slice(const Sprite& sprite, Vector2 lo, Vector2 hi) {
    const Sprite::Border& b = sprite.border;
    // At least one pixel, since the picture coordinates below divide by these sizes.
    const float pw = std::max(sprite.pixelSize.x, 1.0f), ph = std::max(sprite.pixelSize.y, 1.0f);
    // Borders wider or taller than the element shrink, all by one factor so corners keep their shape.
    const float w = std::max(hi.x - lo.x, 0.0f), h = std::max(hi.y - lo.y, 0.0f);
    // Borders of 30 left and 30 right on an element 40 wide give k = 40 / 60, so each is drawn 20
    // wide and the middle column vanishes. If both axes are too small, the smaller factor wins for
    // both.
    float k = 1;
    if (b.left + b.right > w) k = std::min(k, w / (b.left + b.right));
    if (b.bottom + b.top > h) k = std::min(k, h / (b.bottom + b.top));
    const float sx = k, sy = k;
    Slices s;
    s.x[0] = lo.x;
    s.x[1] = lo.x + b.left * sx;
    s.x[2] = hi.x - b.right * sx;
    s.x[3] = hi.x;
    s.y[0] = lo.y;
    s.y[1] = lo.y + b.bottom * sy;
    s.y[2] = hi.y - b.top * sy;
    s.y[3] = hi.y;
    s.u[0] = 0;
    // The picture coordinates use the unshrunk border: a border drawn smaller still shows its
    // whole part of the picture.
    s.u[1] = b.left / pw;
    s.u[2] = 1 - b.right / pw;
    s.u[3] = 1;
    // v runs from the top: the bottom row is the picture's last.
    s.v[0] = 1;
    s.v[1] = 1 - b.bottom / ph;
    s.v[2] = b.top / ph;
    s.v[3] = 0;
    return s;
}

ENGINE_REGISTER(UiText)
void UiText::Describe(TypeBuilder<UiText>& t) {
    t.Field("text", &UiText::text)
        .Field("fontSize", &UiText::fontSize)
        .Field("alignment", &UiText::alignment)
        .Field("bold", &UiText::bold)
        .Field("outlineColor", &UiText::outlineColor)
        .Field("outlineWidth", &UiText::outlineWidth)
        .Field("shrinkToFit", &UiText::shrinkToFit)
        .Field("minFontSize", &UiText::minFontSize);
}

ENGINE_REGISTER(UiButton)
void UiButton::Describe(TypeBuilder<UiButton>& t) {
    t.Field("onClick", &UiButton::onClick)
        .Field("interactable", &UiButton::interactable)
        .Field("dimWhenDisabled", &UiButton::dimWhenDisabled)
        .Plays(Gesture::Button);
}

// The check is made here, so code that calls this directly is held to the same conditions as a
// tap.
void UiButton::Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

ENGINE_REGISTER(ScrollView)
void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
    t.Field("content", &ScrollView::content)
        .Field("vertical", &ScrollView::vertical)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("elasticity", &ScrollView::elasticity);
}

namespace {

// How far a drag past an end shows: the farther it goes, the less it moves, never more than the view.
float ScrollRubber(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // Starts at 0.55 of the drag and flattens towards viewSize: in a view of 1000 units a drag 100
    // past the end shows about 52, one 1000 past it about 355.
    const float shown = (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
    return overshoot < 0 ? -shown : shown;
}

// A critically damped spring from `current` to `target` taking about `smoothTime` seconds; `speed`
// is carried from frame to frame.
float ScrollSpring(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps a smoothTime of 0 from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
    // With soft ends the drag adds up in this raw position, because the content itself lags behind
    // the pointer once past an end.
    if (const Transform* t = content.Get()) dragPosition_ = t->LocalPosition();
}

void ScrollView::Drag(Vector2 delta, float dt) {
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (elasticity <= 0) {
        MoveContent(delta);
        // Averaging with the previous speed evens out jittery pointer steps: a steady 10 units per
        // 0.02 s gives 250, then 375, nearing 500. This comes after MoveContent, which clears the
        // speed at an end.
        if (dt > 0) velocity_ = Vector2::Lerp(velocity_, delta / dt, 0.5f);
        return;
    }
    if (dt > 0) velocity_ = Vector2::Lerp(velocity_, delta / dt, 0.5f);
    Transform* t = content.Get();
    const UiRect* view = GetComponent<UiRect>();
    if (!t || !view) return;
    dragPosition_.x += delta.x;
    dragPosition_.y += delta.y;
    // Within the extent the content follows the drag; past an end, a rubber band of it.
    const Vector2 over = Overshoot(dragPosition_);
    Vector3 p = dragPosition_;
    // Adding the overshoot puts the content exactly at its end; subtracting the rubber value then
    // lets it stick out a little. Dragged 100 past the top in a view of 1000, over.y is -100 and
    // the content shows about 52 past. Within the extent both terms are 0.
    p.x += over.x - ScrollRubber(over.x, view->size.x);
    p.y += over.y - ScrollRubber(over.y, view->size.y);
    // The depth comes from the transform, not from the copy taken at the start of the drag, so a
    // change made meanwhile survives.
    p.z = t->LocalPosition().z;
    t->SetLocalPosition(p);
}

void ScrollView::EndDrag() {
    dragging_ = false;
    // With inertia the speed gathered by Drag stays and OnUpdate coasts on it.
    if (!inertia) velocity_ = {};
}

// Clears the speed only: a drag in progress goes on, and content past a soft end still springs
// back in OnUpdate.
void ScrollView::StopMovement() {
    velocity_ = {};
}

bool ScrollView::AtRest() const {
    const Transform* t = content.Get();
    // Hard ends have nothing to spring back from, so IsMoving then depends on the drag and the
    // speed alone.
    if (!t || elasticity <= 0) return true;
    const Vector2 over = Overshoot(t->LocalPosition());
    return over.x == 0 && over.y == 0;
}

void ScrollView::OnUpdate() {
    if (dragging_) return;
    const float dt = Time::DeltaTime();
    Transform* t = content.Get();
    if (elasticity > 0 && t && dt > 0) {
        // Past an end: spring back; the speed the content came in with is spent on the way.
        const Vector3 at = t->LocalPosition();
        const Vector2 over = Overshoot(at);
        if (over.x != 0 || over.y != 0) {
            Vector3 p = at;
            // Only an axis past its end is sprung. The other stands still meanwhile and keeps its
            // speed, because this branch returns before the coasting step.
            if (over.x != 0) p.x = ScrollSpring(at.x, at.x + over.x, velocity_.x, elasticity, dt);
            if (over.y != 0) p.y = ScrollSpring(at.y, at.y + over.y, velocity_.y, elasticity, dt);
            // The spring slows down as it nears the end. Within half a unit and below 1 unit per
            // second it is set onto the end, so it does not creep on.
            if (std::fabs(velocity_.x) < 1 && over.x != 0 && std::fabs(p.x - (at.x + over.x)) < 0.5f) {
                p.x = at.x + over.x;
                velocity_.x = 0;
            }
            if (std::fabs(velocity_.y) < 1 && over.y != 0 && std::fabs(p.y - (at.y + over.y)) < 0.5f) {
                p.y = at.y + over.y;
                velocity_.y = 0;
            }
            t->SetLocalPosition(p);
            return;
        }
    }
    if (velocity_.x == 0 && velocity_.y == 0) return;
    // Raising the rate to dt makes the decay independent of the frame rate: at 0.135 a speed of
    // 1000 is 135 after one second, however many frames that took.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // Decay alone would not reach zero soon, so coasting ends below 1 unit per second.
    if (velocity_.Length() < 1) velocity_ = {};
    if (elasticity > 0 && t) {
        // Coasting may run past an end; the spring above brings it back.
        Vector3 p = t->LocalPosition();
        p.x += velocity_.x * dt;
        p.y += velocity_.y * dt;
        t->SetLocalPosition(p);
        return;
    }
    MoveContent(velocity_ * dt);
}

// The content slides inside this view's rectangle: never so far that a gap opens at the start edge,
// nor past the point where its far end reaches the view's far edge (raised by the bottom inset).
Vector2 ScrollView::Overshoot(Vector3 p) const {
    const Transform* t = content.Get();
    const UiRect* view = GetComponent<UiRect>();
    const UiRect* rect = t ? t->Owner().GetComponent<UiRect>() : nullptr;
    // Without both rectangles there is no extent to keep to, and every position counts as within
    // it.
    if (!view || !rect) return {};
    Vector2 over;
    // Content edges relative to the view's pivot point.
    const float top = p.y + rect->Max().y, bottom = p.y + rect->Min().y;
    const float left = p.x + rect->Min().x, right = p.x + rect->Max().x;
    // Raising the view's bottom lets the content travel further up by the inset, so its last part
    // can clear the band.
    const float viewTop = view->Max().y, viewBottom = view->Min().y + bottomInset_;
    const float viewLeft = view->Min().x, viewRight = view->Max().x;
    if (vertical) {
        // Content that fits is held at the top, whichever way it was moved. Taller content has a
        // range: in a view from -500 to 500, content 1600 tall with its pivot at the top may have
        // p.y from 500 to 1100. At 1150 its bottom is at -450 and over.y is -50; an inset of 100
        // moves the limit to 1200.
        if (top - bottom <= viewTop - viewBottom)
            over.y = viewTop - top;
        else if (top < viewTop)
            over.y = viewTop - top;
        else if (bottom > viewBottom)
            over.y = viewBottom - bottom;
    }
    if (horizontal) {
        // Here the start edge is the left one, so scrolling on lowers p.x: in a view from -360 to
        // 360, content 1000 wide with its pivot at the left runs from -360 down to -640.
        if (right - left <= viewRight - viewLeft)
            over.x = viewLeft - left;
        else if (left > viewLeft)
            over.x = viewLeft - left;
        else if (right < viewRight)
            over.x = viewRight - right;
    }
    return over;
}

void ScrollView::MoveContent(Vector2 delta) {
    Transform* t = content.Get();
    if (!t) return;
    Vector3 p = t->LocalPosition();
    p.x += delta.x;
    p.y += delta.y;
    // The step is applied in full and then corrected, so even a large one lands exactly on the
    // end.
    const Vector2 over = Overshoot(p);
    p.x += over.x;
    p.y += over.y;
    // Only the axis that ran into its end loses its speed; the other coasts on.
    if (over.y != 0) velocity_.y = 0;
    if (over.x != 0) velocity_.x = 0;
    t->SetLocalPosition(p);
}

}  // namespace Engine
