/*
 * Turns pointer drags into one turn value between 0 and 1, and that value into the bent shape of
 * the leaf. A press stores where the leaf was taken, dragging maps the pointer's distance from the
 * spine to progress, and release lets OnUpdate run progress to one of its ends. held_ and
 * settling_ keep the two drivers apart: a press clears settling_ and release sets it. Reaching 1
 * leads to Finish, which locks the leaf for good, as nothing here resets turned_.
 */
#include "engine/page/PageTurn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

ENGINE_REGISTER(PageTurn)
void PageTurn::Describe(TypeBuilder<PageTurn>& t) {
    t.Field("interactable", &PageTurn::interactable)
        .Field("hint", &PageTurn::hint)
        .Field("OnTurned", &PageTurn::OnTurned)
        .Field("direction", &PageTurn::direction, "+1: the leaf lies right of its spine, -1: left")
        .Field("width", &PageTurn::width, "local units; 0: to the far edge of its picture")
        .Field("completeAt", &PageTurn::completeAt)
        .Field("settleSpeed", &PageTurn::settleSpeed, "turns per second")
        .Field("curl", &PageTurn::curl)
        .Field("target", &PageTurn::target)
        .Method("SetInteractable", &PageTurn::SetInteractable)
        .Method("ShowHint", &PageTurn::ShowHint)
        .Method("HideHint", &PageTurn::HideHint)
        .Plays(Gesture::Swipe)
        .PlayableWhen("interactable");
}

// Walks from the spine to the free edge, adding one strip at a time along the angle at that
// strip's middle; facing uses the angle at the point itself. At progress 0.5 and curl 0.35 the
// spine end stands at 90 degrees and the free edge at 0.85 of a half turn, 153 degrees.
void PageTurn::Bend(float progress, float curlAmount, BentPoint (&points)[kStrips + 1]) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const float lead = curlAmount * std::sin(Mathf::Pi * p);
    float across = 0, depth = 0;
    const float step = 1.0f / kStrips;
    for (int i = 0; i <= kStrips; ++i) {
        const float u = static_cast<float>(i) * step;
        const float angle = Mathf::Pi * std::clamp(p + lead * u, 0.0f, 1.0f);
        points[i] = {across, depth, std::cos(angle)};
        // The next point lies one strip further along the bent leaf (its length is kept).
        const float mid = Mathf::Pi * std::clamp(p + lead * (u + step / 2), 0.0f, 1.0f);
        across += std::cos(mid) * step;
        depth += std::sin(mid) * step;
    }
}

void PageTurn::OnCreate() {
    if (!target) target = Owner().GetComponent<SpriteRenderer>();
}

float PageTurn::LeafWidth() const {
    if (width > 0) return width;
    const SpriteRenderer* picture = target.Get();
    if (!picture || !picture->sprite) return 1;
    // A size set on the renderer wins over the sprite's own. The pivot then splits the width: 4
    // units with pivot.x 0.25 leave 1 to the left of the spine and 3 to the right.
    const Vector2 size =
        picture->size.x != 0 || picture->size.y != 0 ? picture->size : picture->sprite->WorldSize();
    const float left = picture->sprite->pivot.x * std::fabs(size.x);
    const float right = std::fabs(size.x) - left;
    // The lower bound keeps PointerAcross from dividing by zero when the pivot lies on the leaf's
    // far edge.
    return std::max(direction >= 0 ? right : left, 1e-3f);
}

float PageTurn::PointerAcross() const {
    const Camera* camera = Camera::Main();
    // Without a camera the pointer counts as still at the grab point, so a drag reads as no turn.
    if (!camera) return grabbed_;
    const Vector2 p = Input::PointerPosition();
    const Vector3 local = GetTransform().InverseTransformPoint(camera->ScreenToWorldPoint({p.x, p.y, 0}));
    return local.x * (direction >= 0 ? 1.0f : -1.0f) / LeafWidth();
}

void PageTurn::OnPress() {
    if (!interactable || turned_) return;
    held_ = true;
    settling_ = false;
    // Taken where it now is: a leaf caught as it falls back goes on from its turn.
    grabbed_ = std::clamp(PointerAcross(), 0.05f, 1.5f);
    HideHint();
}

void PageTurn::OnDrag() {
    if (!held_) return;
    const float across = PointerAcross();
    // Taken at 0.8, the leaf is at 0.8 / 1.6 = 0.5 with the pointer on the spine and at 1 with it
    // at -0.8. OnPress keeps grabbed_ at 0.05 or more, so the divisor is not zero.
    progress_ = std::clamp((grabbed_ - across) / (2 * grabbed_), 0.0f, 1.0f);
}

void PageTurn::OnRelease() {
    if (!held_) return;
    held_ = false;
    settling_ = true;
}

void PageTurn::OnUpdate() {
    if (!settling_) return;
    // Decided anew each frame, yet with a positive settleSpeed progress moves away from
    // completeAt, so the choice holds until an end is reached.
    const bool completes = progress_ >= completeAt;
    const float step = settleSpeed * Time::DeltaTime();
    progress_ = completes ? std::min(1.0f, progress_ + step) : std::max(0.0f, progress_ - step);
    if (progress_ > 0 && progress_ < 1) return;
    settling_ = false;
    if (progress_ >= 1) Finish();
}

void PageTurn::Finish() {
    if (turned_) return;
    // Set before the event is raised, so a listener that calls SetInteractable(true) cannot unlock
    // the leaf.
    turned_ = true;
    interactable = false;
    if (auto* box = Owner().GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    HideHint();
    OnTurned.Invoke();
}

void PageTurn::SetInteractable(bool on) {
    // A turned leaf stays locked.
    interactable = on && !turned_;
    if (interactable) {
        if (auto* box = Owner().GetComponent<BoxCollider2D>()) box->SetEnabled(true);
        ShowHint();
    }
}

void PageTurn::ShowHint() {
    if (SceneObject* h = hint.Get(); h && !turned_) h->SetActive(true);
}

void PageTurn::HideHint() {
    if (SceneObject* h = hint.Get()) h->SetActive(false);
}

}  // namespace Engine
