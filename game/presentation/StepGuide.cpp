/*
 * Shows the step number, a timed instruction line and, after the player has been idle, a moving
 * hand, ring or glow on something usable in the current step. OnUpdate follows the level's step
 * and transitions, and a few times a second has FindTarget pick a component and record its gesture
 * and its start and end points. Show then animates the cue that fits the gesture. Positions pass
 * from world or UI space to screen pixels and then to canvas units. Time is unscaled, and the cue
 * is hidden whenever play is halted.
 */
#include "game/presentation/StepGuide.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/interaction/PositionHandler.h"
#include "game/presentation/TimeManager.h"

namespace Game {

using Engine::Gesture;
using Engine::Vector2;

namespace {

// Looks a bool up by its registered name. Null means there is no such bool, which callers must
// tell apart from false: an object without canDrag, for example, still counts as draggable. The
// const_cast only satisfies the accessor, as the value is just read.
const bool* GuideBoolField(const Engine::Component& c, std::string_view name) {
    const Engine::FieldInfo* f = c.Type().FindField(name);
    if (!f || f->type->kind != Engine::ValueKind::Bool) return nullptr;
    return static_cast<const bool*>(f->address(const_cast<Engine::Component*>(&c)));
}

Engine::Object* GuideRefField(const Engine::Component& c, std::string_view name) {
    const Engine::FieldInfo* f = c.Type().FindField(name);
    if (!f || f->type->kind != Engine::ValueKind::Ref) return nullptr;
    return f->type->getRef(f->address(const_cast<Engine::Component*>(&c)));
}

// Accepts a reference to either a scene object or a component, and gives the component's owner for
// the latter. A null input gives null.
Engine::SceneObject* GuideObjectOf(Engine::Object* o) {
    if (auto* so = dynamic_cast<Engine::SceneObject*>(o)) return so;
    if (auto* comp = dynamic_cast<Engine::Component*>(o)) return &comp->Owner();
    return nullptr;
}

// The type's done field is true ("surface.isTaskComplete": a bool of the component a field names).
bool GuideDone(const Engine::Component& script) {
    const std::string& field = script.Type().doneField;
    // A type that names no done field never counts as done.
    if (field.empty()) return false;
    if (const size_t dot = field.find('.'); dot != std::string::npos) {
        auto* other =
            dynamic_cast<Engine::Component*>(GuideRefField(script, std::string_view(field).substr(0, dot)));
        // A missing component or field along the dotted path also reads as not done.
        const bool* done = other ? GuideBoolField(*other, std::string_view(field).substr(dot + 1)) : nullptr;
        return done && *done;
    }
    const bool* done = GuideBoolField(script, field);
    return done && *done;
}

Vector2 GuideScreenOfWorld(Engine::Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the world x and y are used as they are.
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

Vector2 GuideScreenOfUi(const Engine::SceneObject& element) {
    const Engine::Canvas* canvas = Engine::Canvas::Of(element);
    if (!canvas) return {};
    const Engine::Affine2D m = Engine::UiLayout::ScreenMatrix(element, *canvas);
    // The translation part of the matrix is where the element's own origin lands on the screen.
    return {m.tx, m.ty};
}

// Eases in and out between 0 and 1: 0.25 gives 0.0625 * 2.5, about 0.16, and 0.5 gives 0.5. Input
// outside the range is clamped, which the drag cue uses to rest at either end.
float GuideSmooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

}  // namespace

ENGINE_REGISTER(StepGuide)
void StepGuide::Describe(Engine::TypeBuilder<StepGuide>& t) {
    t.Field("stepLabel", &StepGuide::stepLabel)
        .Field("instruction", &StepGuide::instruction)
        .Field("instructionText", &StepGuide::instructionText)
        .Field("hand", &StepGuide::hand)
        .Field("ring", &StepGuide::ring)
        .Field("glow", &StepGuide::glow)
        .Field("levelTimer", &StepGuide::levelTimer)
        .Field("transitionPanel", &StepGuide::transitionPanel)
        .Field("idleSeconds", &StepGuide::idleSeconds)
        .Field("instructionSeconds", &StepGuide::instructionSeconds);
}

void StepGuide::OnEnable() {
    walk_.reserve(256);
    // Set to -1 so that the next update sees a different step and refreshes the label.
    step_ = -1;
    script_.Reset();
    idleSince_ = Engine::Time::UnscaledTime();
    HideCue();
    if (Engine::SceneObject* line = instruction.Get()) line->SetActive(false);
}

// Moves the origin from the screen's corner to its centre and divides by the canvas scale. On a
// 1080 by 1920 screen at scale 2, the point (810, 960) becomes (135, 0).
Vector2 StepGuide::ToCanvas(Vector2 screen) const {
    const Engine::Canvas* canvas = Engine::Canvas::Of(Owner());
    const float s = canvas ? canvas->ScaleFactor() : 1;
    return {(screen.x - static_cast<float>(Engine::Screen::Width()) / 2) / s,
            (screen.y - static_cast<float>(Engine::Screen::Height()) / 2) / s};
}

// Walks the group depth first with an explicit stack and takes the first component the player
// could use now, filling script_, gesture_, from_, to_ and the bar fields. On false these keep
// their old values, so the caller has to reset script_.
bool StepGuide::FindTarget(Engine::SceneObject& group) {
    walk_.clear();
    walk_.push_back(&group);
    while (!walk_.empty()) {
        Engine::SceneObject* o = walk_.back();
        walk_.pop_back();
        // Skipping here also skips the children, which are pushed only at the end of the pass.
        if (!o->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Engine::Component& c = o->ComponentAt(i);
            const Gesture g = c.Type().EffectiveGesture();
            if (g == Gesture::None || !c.IsLive()) continue;
            Vector2 at;
            if (auto* button = dynamic_cast<Engine::UiButton*>(&c)) {
                if (!button->interactable) continue;
                at = GuideScreenOfUi(*o);
            } else {
                // The same rules the autoplay plays by: draggable (a tap reaches its script anyway),
                // ready, with a live collider, on the screen.
                if (const bool* canDrag = GuideBoolField(c, "canDrag");
                    canDrag && !*canDrag && g != Gesture::Tap)
                    continue;
                if (!c.Type().playableField.empty())
                    if (const bool* ready = GuideBoolField(c, c.Type().playableField); ready && !*ready)
                        continue;
                auto* box = o->GetComponent<Engine::BoxCollider2D>();
                if (!box || !box->IsLive()) continue;
                at = GuideScreenOfWorld(o->GetTransform().Position());
            }
            // An off-screen component is passed over, but the object's other components and its
            // children are still tried.
            if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Engine::Screen::Width()) ||
                at.y > static_cast<float>(Engine::Screen::Height()))
                continue;
            script_ = Engine::Ref<Engine::Component>(&c);
            gesture_ = g;
            from_ = ToCanvas(at);
            // Gestures that set no end point below keep start and end equal; OnUpdate reads that
            // for Release as a tap.
            to_ = from_;
            if (g == Gesture::DragToSlot || g == Gesture::Reach || g == Gesture::Slots) {
                // Where the object's reference point meets its first slot, as the pivot follows the finger.
                auto* handler = o->GetComponent<PositionHandler>();
                if (handler && !handler->possiblePositions.empty() && handler->possiblePositions[0]) {
                    const Engine::Vector3 pivot = o->GetTransform().Position();
                    const Engine::Transform* ref = handler->DistanceOjb.Get();
                    const Engine::Vector3 offset = ref ? ref->Position() - pivot : Engine::Vector3{};
                    // The finger carries the pivot, so the offset is taken off the slot's
                    // position. With the pivot at x 2, the reference at x 3 and the slot at x 10,
                    // the hand ends at 9, which puts the reference on 10.
                    to_ = ToCanvas(GuideScreenOfWorld(handler->possiblePositions[0]->Position() - offset));
                }
            } else if (g == Gesture::Swipe) {
                // A leaf turned over its spine: from the middle of its box through its origin to the far
                // side, as the autoplay swipes it.
                const Engine::Transform& t = o->GetTransform();
                const Engine::Vector3 origin = t.Position();
                const auto* leafBox = o->GetComponent<Engine::BoxCollider2D>();
                const Engine::Vector3 middle =
                    leafBox ? t.TransformPoint(Engine::Vector3(leafBox->offset)) : origin;
                from_ = ToCanvas(GuideScreenOfWorld(middle));
                // Mirrors the middle through the origin: origin 5 and middle 7 give 3.
                to_ = ToCanvas(GuideScreenOfWorld(origin + (origin - middle)));
            } else if (g == Gesture::Release && !c.Type().targetField.empty()) {
                if (Engine::SceneObject* target = GuideObjectOf(GuideRefField(c, c.Type().targetField)))
                    to_ = ToCanvas(GuideScreenOfWorld(target->GetTransform().Position()));
            }
            // Cleared for each new target, or the glow would stay on an earlier target's bar.
            hasBar_ = false;
            if (auto* bar = dynamic_cast<Engine::UiImage*>(GuideRefField(c, "fillbar"))) {
                barAt_ = ToCanvas(GuideScreenOfUi(bar->Owner()));
                hasBar_ = true;
            }
            return true;
        }
        // Pushed last to first, so the first child is popped first and the walk keeps the
        // children's order.
        for (size_t i = o->ChildCount(); i-- > 0;)
            walk_.push_back(o->Child(i));
    }
    return false;
}

// Setting the cue to None also makes the next Show restart its animation from the beginning.
// Unlike Show, this accepts missing images.
void StepGuide::HideCue() {
    cue_ = Cue::None;
    for (Engine::UiImage* image : {hand.Get(), ring.Get(), glow.Get()})
        if (image && image->Owner().ActiveSelf()) image->Owner().SetActive(false);
}

void StepGuide::Show(Cue cue, double now) {
    // The clock restarts only when the cue changes, so calling Show every frame with the same cue
    // lets the animation run on.
    if (cue != cue_) {
        cue_ = cue;
        cueSince_ = now;
    }
    const float t = static_cast<float>(now - cueSince_);
    Engine::UiImage& handImage = *hand;
    Engine::UiImage& ringImage = *ring;
    Engine::UiImage& glowImage = *glow;
    // A tap is a pulse on the object alone (the level's own hints point at it already).
    handImage.Owner().SetActive(cue != Cue::Tap);
    ringImage.Owner().SetActive(cue == Cue::Tap || cue == Cue::Hold);
    glowImage.Owner().SetActive(cue == Cue::Release);
    Engine::Transform& h = handImage.GetTransform();
    Engine::Transform& r = ringImage.GetTransform();
    Vector2 at = from_;
    float handAlpha = 1, handScale = 1;
    switch (cue) {
        case Cue::Tap: {
            // The phase runs from 0 to 1 every 1.2 seconds. At 0.6 seconds it is 0.5, so the ring
            // has scale 0.85 and alpha 0.5: it grows as it fades.
            const float phase = std::fmod(t, 1.2f) / 1.2f;
            handScale = phase < 0.2f ? 0.9f : 1;
            // The hold cue turns this same ring into a radial fill, so the plain type has to be
            // restored.
            ringImage.type = Engine::ImageType::Simple;
            r.SetLocalPosition({from_.x, from_.y, 0});
            r.SetLocalScale(Engine::Vector3{0.4f + 0.9f * phase, 0.4f + 0.9f * phase, 1});
            ringImage.color.a = 1 - phase;
            break;
        }
        case Cue::Drag: {
            const float phase = std::fmod(t, 2.2f);
            // The hand rests for 0.35 seconds, travels until 1.55, grows back to full size at 1.7
            // as if lifted, and fades from 1.8 to 2.2. At 0.95 the eased value is 0.5, halfway
            // along.
            const float move = GuideSmooth((phase - 0.35f) / 1.2f);
            at = Vector2::Lerp(from_, to_, move);
            handScale = phase < 1.7f ? 0.9f : 1;
            handAlpha = phase < 1.8f ? 1 : 1 - (phase - 1.8f) / 0.4f;
            break;
        }
        case Cue::Hold: {
            const float phase = std::fmod(t, 2.2f);
            handScale = 0.9f;
            ringImage.type = Engine::ImageType::Filled;
            ringImage.fillMethod = Engine::FillMethod::Radial360;
            // The ring fills in 1.8 seconds and stays full for the remaining 0.4 before starting
            // over.
            ringImage.fillAmount = std::min(1.0f, phase / 1.8f);
            ringImage.color.a = 1;
            r.SetLocalPosition({from_.x, from_.y, 0});
            r.SetLocalScale(Engine::Vector3{1, 1, 1});
            break;
        }
        case Cue::Rub:
            // The vertical swing runs at twice the rate of the horizontal one, so the hand sweeps
            // back and forth along an arc: 14 above the start point in the middle, 14 below it at
            // 70 to either side.
            at = from_ + Vector2{std::sin(t * 5) * 70, std::cos(t * 10) * 14};
            handScale = 0.9f;
            break;
        case Cue::Release: {
            const float phase = std::fmod(t, 1.2f) / 1.2f;
            // The hand moves from 30 to 120 units above the object while fading, to suggest
            // letting go.
            at = from_ + Vector2{0, 30 + 90 * phase};
            handAlpha = 1 - phase;
            const Vector2 g = hasBar_ ? barAt_ : from_;
            Engine::Transform& glowAt = glowImage.GetTransform();
            glowAt.SetLocalPosition({g.x, g.y, 0});
            // Brings the sine into 0 to 1, so the glow's scale stays between 1 and 1.15 and its
            // alpha between 0.65 and 1.
            const float pulse = 0.5f + 0.5f * std::sin(t * 7);
            glowAt.SetLocalScale(Engine::Vector3{1 + 0.15f * pulse, 1 + 0.15f * pulse, 1});
            glowImage.color.a = 0.65f + 0.35f * pulse;
            break;
        }
        case Cue::None:
            break;
    }
    h.SetLocalPosition({at.x, at.y, 0});
    h.SetLocalScale(Engine::Vector3{handScale, handScale, 1});
    handImage.color.a = handAlpha;
}

// The order matters: a step change is handled first, then the end of a transition, then the
// reasons to stay quiet, and only then the search and the cue. Early returns leave the later parts
// untouched for that frame.
void StepGuide::OnUpdate() {
    const double now = Engine::Time::UnscaledTime();
    GameManager* manager = GameManager::Instance().Get();
    LevelManager* level = manager ? manager->levelManager.Get() : nullptr;
    if (!level || !level->Owner().ActiveInHierarchy()) {
        HideCue();
        return;
    }
    const std::vector<StepTasks>& steps = level->Steps();
    const int count = static_cast<int>(steps.size());
    if (level->TaskCount != step_) {
        step_ = level->TaskCount;
        // TaskCount 0 of 5 shows as step 1, and 5 of 5, when all are done, stays at 5. The inner
        // max keeps the upper bound from falling below 1 when there are no steps, as std::clamp
        // requires.
        const int shown = std::clamp(step_ + 1, 1, std::max(count, 1));
        if (Engine::UiText* label = stepLabel.Get()) label->text = fmt::format("Step {} of {}", shown, count);
        wasInTransition_ = true;  // the instruction waits for the step to come in
        script_.Reset();
        idleSince_ = now;
        HideCue();
    }
    const Engine::SceneObject* wipe = transitionPanel.Get();
    const bool inTransition = level->InTransition() || (wipe && wipe->ActiveInHierarchy());
    // True only on the frame a transition ends, or soon after a step change, which sets the flag
    // itself; so the instruction also appears for a step that came in without a transition.
    if (wasInTransition_ && !inTransition && step_ < count && !level->IsWon()) {
        instructionText->text = steps[static_cast<size_t>(step_)].TaskName;
        instruction->SetActive(!steps[static_cast<size_t>(step_)].TaskName.empty());
        instructionUntil_ = now + instructionSeconds;
        idleSince_ = now;
    }
    wasInTransition_ = inTransition;
    if (Engine::SceneObject* line = instruction.Get(); line && line->ActiveSelf() && now >= instructionUntil_)
        line->SetActive(false);

    const TimeManager* timer = levelTimer.Get();
    if (inTransition || level->IsWon() || step_ >= count || Engine::Time::TimeScale() == 0 ||
        (timer && !timer->isRunning)) {
        HideCue();
        // Moving the idle start along means the full idle wait begins again once play resumes.
        idleSince_ = now;
        return;
    }
    const bool down = Engine::Input::IsPointerDown();
    // Searches at most every 0.25 seconds and not during a press, so the target stays the same
    // while the finger is down and the hold check below keeps asking about that component.
    if (!down && now >= nextLook_) {
        nextLook_ = now + 0.25;
        Engine::SceneObject* group = steps[static_cast<size_t>(step_)].LevelParts.Get();
        if (!group || !FindTarget(*group)) script_.Reset();
    }
    Engine::Component* script = script_.Get();
    if (!script) {
        HideCue();
        return;
    }
    if (down || Engine::Input::PointerReleasedThisFrame()) {
        idleSince_ = now;
        // A finished hold gets its release cue at once, without the idle wait, because the player
        // is still pressing and needs to know to let go.
        if (down && gesture_ == Gesture::Hold && GuideDone(*script))
            Show(Cue::Release, now);
        else
            HideCue();
        return;
    }
    if (now - idleSince_ < idleSeconds) {
        HideCue();
        return;
    }
    switch (gesture_) {
        case Gesture::Tap:
        case Gesture::Button:
            Show(Cue::Tap, now);
            break;
        case Gesture::Release:
            // Exact comparison works because FindTarget copies to_ from from_ when it finds no
            // separate target.
            Show(to_.x == from_.x && to_.y == from_.y ? Cue::Tap : Cue::Drag, now);
            break;
        case Gesture::DragToSlot:
        case Gesture::Reach:
        case Gesture::Slots:
        case Gesture::Path:
        case Gesture::Swipe:
            Show(Cue::Drag, now);
            break;
        case Gesture::Hold:
            Show(Cue::Hold, now);
            break;
        case Gesture::Rub:
        case Gesture::Turn:
        case Gesture::Swing:
            Show(Cue::Rub, now);
            break;
        case Gesture::None:
            HideCue();
            break;
    }
}

}  // namespace Game
