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
#include "engine/ui/UiText.h"

namespace Engine {

ENGINE_REGISTER(Canvas)
void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("worldCamera", &Canvas::worldCamera);
}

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

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Affine2D UiLayout::ScreenMatrix(const SceneObject& element, const Canvas& canvas) {
    const Affine2D elementWorld = element.GetTransform().LocalToWorld();
    if (canvas.renderMode == CanvasMode::World) return canvas.CanvasToScreen() * elementWorld;
    const Affine2D canvasWorld = canvas.GetTransform().LocalToWorld();
    return canvas.CanvasToScreen() * canvasWorld.Inverse() * elementWorld;
}

bool UiLayout::Contains(const SceneObject& element, const Canvas& canvas, Vector2 screenPoint) {
    const UiRect* rect = element.GetComponent<UiRect>();
    if (!rect) return false;
    // An element scaled to nothing (waiting to pop in) covers no point.
    const Affine2D m = ScreenMatrix(element, canvas);
    if (m.Determinant() == 0) return false;
    const Vector3 local = m.Inverse().TransformPoint(Vector3(screenPoint));
    const Vector2 lo = rect->Min(), hi = rect->Max();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

float UiLayout::PixelsPerUnit(const SceneObject& element, const Canvas& canvas) {
    const Affine2D m = ScreenMatrix(element, canvas);
    const float det = std::fabs(m.Determinant());
    return det > 0 ? std::sqrt(det) : 1;
}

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
    const float pw = std::max(sprite.pixelSize.x, 1.0f), ph = std::max(sprite.pixelSize.y, 1.0f);
    // Borders wider or taller than the element shrink, all by one factor so corners keep their shape.
    const float w = std::max(hi.x - lo.x, 0.0f), h = std::max(hi.y - lo.y, 0.0f);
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
        .Field("outlineWidth", &UiText::outlineWidth);
}

ENGINE_REGISTER(UiButton)
void UiButton::Describe(TypeBuilder<UiButton>& t) {
    t.Field("onClick", &UiButton::onClick)
        .Field("interactable", &UiButton::interactable)
        .Field("dimWhenDisabled", &UiButton::dimWhenDisabled)
        .Plays(Gesture::Button);
}

void UiButton::Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

ENGINE_REGISTER(ScrollView)
void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
    t.Field("content", &ScrollView::content)
        .Field("vertical", &ScrollView::vertical)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate);
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::Drag(Vector2 delta, float dt) {
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    MoveContent(delta);
    if (dt > 0) velocity_ = Vector2::Lerp(velocity_, delta / dt, 0.5f);
}

void ScrollView::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollView::OnUpdate() {
    if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    const float dt = Time::DeltaTime();
    MoveContent(velocity_ * dt);
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (velocity_.Length() < 1) velocity_ = {};
}

// The content slides inside this view's rectangle: never so far that a gap opens at the start edge,
// nor past the point where its far end reaches the view's far edge.
void ScrollView::MoveContent(Vector2 delta) {
    Transform* t = content.Get();
    if (!t) return;
    const UiRect* view = GetComponent<UiRect>();
    const UiRect* rect = t->Owner().GetComponent<UiRect>();
    Vector3 p = t->LocalPosition();
    p.x += delta.x;
    p.y += delta.y;
    if (view && rect) {
        // Content edges relative to the view's pivot point.
        const float top = p.y + rect->Max().y, bottom = p.y + rect->Min().y;
        const float left = p.x + rect->Min().x, right = p.x + rect->Max().x;
        const float viewTop = view->Max().y, viewBottom = view->Min().y;
        const float viewLeft = view->Min().x, viewRight = view->Max().x;
        if (vertical) {
            if (top - bottom <= viewTop - viewBottom)
                p.y -= top - viewTop;
            else if (top < viewTop)
                p.y += viewTop - top;
            else if (bottom > viewBottom)
                p.y -= bottom - viewBottom;
        }
        if (horizontal) {
            if (right - left <= viewRight - viewLeft)
                p.x -= left - viewLeft;
            else if (left > viewLeft)
                p.x -= left - viewLeft;
            else if (right < viewRight)
                p.x += viewRight - right;
        }
        if (p.y != t->LocalPosition().y + delta.y) velocity_.y = 0;
        if (p.x != t->LocalPosition().x + delta.x) velocity_.x = 0;
    }
    t->SetLocalPosition(p);
}

}  // namespace Engine
