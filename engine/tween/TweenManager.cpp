/*
 * Runs property animations through three stages. Factories such as Tween::Move pair a target with
 * a Property, a table of getter and setter functions, and reserve a slot through Create; the
 * returned handle then adjusts that slot. RunFrame later captures the start value once any delay
 * has passed, computes the eased value for the tween's mode and writes it back through the
 * Property. Handles carry a slot index plus a generation, so one kept after its tween ended simply
 * stops resolving. Completion callbacks are queued when tweens end and run after the pass or kill
 * loop. A TweenManager must exist before a factory or setter is called.
 */
#include "engine/tween/TweenManager.h"

#include <cmath>

#include "engine/core/ActionGuard.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiImage.h"

namespace Engine {
namespace {

// Set by the constructor and not owned; the static factories and handle methods reach the pool
// through it.
TweenManager* currentTweens = nullptr;

// The cast is unchecked, so a Property built on it may only be paired with an object that really
// is a Transform. The factories ensure this by taking a Transform& and passing its address.
Transform& T(Object& o) {
    return static_cast<Transform&>(o);
}

// A well-mixed hash for the shake's random offsets: deterministic per tween and step.
float Noise(uint32_t seed, uint32_t step, uint32_t axis) {
    // The axis argument also serves as a stream label: ShakeOffsets passes 7, 8 and 9 to draw
    // start direction, turn and length independently from one seed. The same three inputs give the
    // same result, so no random state is stored between frames.
    uint32_t h = seed ^ (step * 0x9e3779b1u) ^ (axis * 0x85ebca77u);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return static_cast<float>(h) / 4294967295.0f * 2 - 1;  // [-1, 1]
}

using P = TweenManager::Property;
// Slots keep a pointer to these tables, so they need static lifetime. Their addresses also act as
// identity: Apply compares against &kLocalPosition to choose the shake algorithm.
const P kPosition{3,
                  [](Object& o, float* v) {
                      const Vector3 p = T(o).Position();
                      v[0] = p.x, v[1] = p.y, v[2] = p.z;
                  },
                  [](Object& o, const float* v) {
                      T(o).SetPosition({v[0], v[1], v[2]});
                  }};
const P kLocalPosition{3,
                       [](Object& o, float* v) {
                           const Vector3 p = T(o).LocalPosition();
                           v[0] = p.x, v[1] = p.y, v[2] = p.z;
                       },
                       [](Object& o, const float* v) {
                           T(o).SetLocalPosition({v[0], v[1], v[2]});
                       }};
float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
void SetAxis(Vector3& v, int axis, float x) {
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = x;
}

// The setter reads the whole vector again and replaces one component, so an X tween and a Y tween
// can run together on one transform without overwriting each other's axis.
template <int A>
const P kPositionAxis{1, [](Object& o, float* v) { v[0] = Axis(T(o).Position(), A); },
                      [](Object& o, const float* v) {
                          Vector3 p = T(o).Position();
                          SetAxis(p, A, v[0]);
                          T(o).SetPosition(p);
                      }};
template <int A>
const P kLocalPositionAxis{1, [](Object& o, float* v) { v[0] = Axis(T(o).LocalPosition(), A); },
                           [](Object& o, const float* v) {
                               Vector3 p = T(o).LocalPosition();
                               SetAxis(p, A, v[0]);
                               T(o).SetLocalPosition(p);
                           }};
const P kRotation{1, [](Object& o, float* v) { v[0] = T(o).EulerZ(); },
                  [](Object& o, const float* v) { T(o).SetEulerZ(v[0]); }};
const P kLocalRotation{1, [](Object& o, float* v) { v[0] = T(o).LocalEulerZ(); },
                       [](Object& o, const float* v) { T(o).SetLocalEulerZ(v[0]); }};
const P kScale{3,
               [](Object& o, float* v) {
                   const Vector3 s = T(o).LocalScale();
                   v[0] = s.x, v[1] = s.y, v[2] = s.z;
               },
               [](Object& o, const float* v) {
                   T(o).SetLocalScale(Vector3{v[0], v[1], v[2]});
               }};
// Like the position axes, this keeps the other two components at their current values on each
// write, so ScaleX and ScaleY can overlap.
template <int A>
const P kScaleAxis{1, [](Object& o, float* v) { v[0] = Axis(T(o).LocalScale(), A); },
                   [](Object& o, const float* v) {
                       Vector3 s = T(o).LocalScale();
                       SetAxis(s, A, v[0]);
                       T(o).SetLocalScale(s);
                   }};
const P kSpriteAlpha{1, [](Object& o, float* v) { v[0] = static_cast<SpriteRenderer&>(o).color.a; },
                     [](Object& o, const float* v) { static_cast<SpriteRenderer&>(o).color.a = v[0]; }};
const P kSpriteColor{4,
                     [](Object& o, float* v) {
                         const Color c = static_cast<SpriteRenderer&>(o).color;
                         v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
                     },
                     [](Object& o, const float* v) {
                         static_cast<SpriteRenderer&>(o).color = {v[0], v[1], v[2], v[3]};
                     }};
const P kGraphicAlpha{1, [](Object& o, float* v) { v[0] = static_cast<UiGraphic&>(o).color.a; },
                      [](Object& o, const float* v) { static_cast<UiGraphic&>(o).color.a = v[0]; }};
const P kGraphicColor{4,
                      [](Object& o, float* v) {
                          const Color c = static_cast<UiGraphic&>(o).color;
                          v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
                      },
                      [](Object& o, const float* v) {
                          static_cast<UiGraphic&>(o).color = {v[0], v[1], v[2], v[3]};
                      }};
const P kFill{1, [](Object& o, float* v) { v[0] = static_cast<UiImage&>(o).fillAmount; },
              [](Object& o, const float* v) { static_cast<UiImage&>(o).fillAmount = v[0]; }};

// The list may hold at most four values, the size of the buffer. Shorter lists leave the rest at
// zero: a fade to 0.5 passes {0.5, 0, 0, 0}, and the property's dims decides how many are read.
Tween Make(Object* target, const P* property, TweenManager::Mode mode, std::initializer_list<float> to,
           float duration) {
    float v[4] = {};
    size_t i = 0;
    for (float x : to)
        v[i++] = x;
    return TweenManager::Current().Create(target, property, mode, v, duration);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Factories

using M = TweenManager::Mode;
Tween Tween::Move(Transform& t, Vector3 to, float d) {
    return Make(&t, &kPosition, M::Lerp, {to.x, to.y, to.z}, d);
}
Tween Tween::MoveX(Transform& t, float to, float d) {
    return Make(&t, &kPositionAxis<0>, M::Lerp, {to}, d);
}
Tween Tween::MoveY(Transform& t, float to, float d) {
    return Make(&t, &kPositionAxis<1>, M::Lerp, {to}, d);
}
Tween Tween::MoveZ(Transform& t, float to, float d) {
    return Make(&t, &kPositionAxis<2>, M::Lerp, {to}, d);
}
Tween Tween::LocalMove(Transform& t, Vector3 to, float d) {
    return Make(&t, &kLocalPosition, M::Lerp, {to.x, to.y, to.z}, d);
}
Tween Tween::LocalMoveX(Transform& t, float to, float d) {
    return Make(&t, &kLocalPositionAxis<0>, M::Lerp, {to}, d);
}
Tween Tween::LocalMoveY(Transform& t, float to, float d) {
    return Make(&t, &kLocalPositionAxis<1>, M::Lerp, {to}, d);
}
Tween Tween::LocalMoveZ(Transform& t, float to, float d) {
    return Make(&t, &kLocalPositionAxis<2>, M::Lerp, {to}, d);
}
Tween Tween::Rotate(Transform& t, float to, float d) {
    return Make(&t, &kRotation, M::Rotate, {to}, d);
}
Tween Tween::LocalRotate(Transform& t, float to, float d) {
    return Make(&t, &kLocalRotation, M::Rotate, {to}, d);
}
Tween Tween::Scale(Transform& t, Vector3 to, float d) {
    return Make(&t, &kScale, M::Lerp, {to.x, to.y, to.z}, d);
}
Tween Tween::Scale(Transform& t, float to, float d) {
    return Make(&t, &kScale, M::Lerp, {to, to, to}, d);
}
Tween Tween::ScaleX(Transform& t, float to, float d) {
    return Make(&t, &kScaleAxis<0>, M::Lerp, {to}, d);
}
Tween Tween::ScaleY(Transform& t, float to, float d) {
    return Make(&t, &kScaleAxis<1>, M::Lerp, {to}, d);
}

namespace {
// The transform moves in a straight line to the target while Apply adds arcs on y. At least one
// jump is enforced because the arc phase is multiplied by the count, and zero would flatten it.
Tween MakeJump(Transform& t, const TweenManager::Property* property, Vector3 to, float power, int jumps,
               float d) {
    Tween tw = Make(&t, property, M::Jump, {to.x, to.y, to.z}, d);
    if (auto* data = TweenManager::Current().Get(tw)) {
        data->power = power;
        data->count = jumps < 1 ? 1 : jumps;
    }
    return tw;
}
}  // namespace

Tween Tween::LocalJump(Transform& t, Vector3 to, float power, int jumps, float d) {
    return MakeJump(t, &kLocalPosition, to, power, jumps, d);
}
Tween Tween::Jump(Transform& t, Vector3 to, float power, int jumps, float d) {
    return MakeJump(t, &kPosition, to, power, jumps, d);
}

Tween Tween::Path(Transform& t, std::vector<Vector3> points, float d) {
    // ApplyEnd writes this end value when there are no points, so an empty path finishes at the
    // position held when the tween was created.
    const Vector3 last = points.empty() ? t.Position() : points.back();
    Tween tw = Make(&t, &kPosition, M::Path, {last.x, last.y, last.z}, d);
    if (auto* data = TweenManager::Current().Get(tw)) data->path.assign(points.begin(), points.end());
    return tw;
}

namespace {
// Strength goes into delta, which Start rewrites only for Rotate. The ease is forced to Linear in
// place of Create's OutQuad so the swings come at an even rate.
Tween MakeShake(Transform& t, const P* property, float d, Vector3 strength, int vibrato, float randomness) {
    Tween tw = Make(&t, property, M::Shake, {0, 0, 0}, d);
    if (auto* data = TweenManager::Current().Get(tw)) {
        data->delta[0] = strength.x, data->delta[1] = strength.y, data->delta[2] = strength.z;
        data->count = vibrato < 1 ? 1 : vibrato;
        data->power = randomness;
        data->ease = Ease::Linear;
    }
    return tw;
}
// Uses the same slots as a shake: delta holds the punch, count the half waves and power the extra
// decay exponent. Linear easing keeps the oscillation evenly spaced in time.
Tween MakePunch(Transform& t, const P* property, Vector3 punch, float d, int vibrato, float elasticity) {
    Tween tw = Make(&t, property, M::Punch, {0, 0, 0}, d);
    if (auto* data = TweenManager::Current().Get(tw)) {
        data->delta[0] = punch.x, data->delta[1] = punch.y, data->delta[2] = punch.z;
        data->count = vibrato < 1 ? 1 : vibrato;
        data->power = elasticity;
        data->ease = Ease::Linear;
    }
    return tw;
}
}  // namespace

Tween Tween::ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut, ShakeRandomness mode) {
    Tween tw = MakeShake(t, &kLocalPosition, d, strength, vibrato, randomness);
    // Create leaves snapping, fadeOut and shakeMode as the slot's previous tween had them, so all
    // three have to be assigned here. Randomness is limited to half a turn, so 270 becomes 180.
    if (auto* data = TweenManager::Current().Get(tw)) {
        data->snapping = snapping;
        data->fadeOut = fadeOut;
        data->shakeMode = mode;
        data->power = Mathf::Clamp(randomness, 0, 180);
    }
    return tw;
}
Tween Tween::ShakeRotation(Transform& t, float d, float strength, int vibrato) {
    // A rotation has one dimension, so only the first strength component is used.
    return MakeShake(t, &kLocalRotation, d, {strength, 0, 0}, vibrato, 90);
}
Tween Tween::ShakeScale(Transform& t, float d, Vector3 strength, int vibrato) {
    return MakeShake(t, &kScale, d, strength, vibrato, 90);
}
Tween Tween::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(t, &kScale, punch, d, vibrato, elasticity);
}
Tween Tween::PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(t, &kLocalPosition, punch, d, vibrato, elasticity);
}

Tween Tween::Fade(SpriteRenderer& r, float alpha, float d) {
    return Make(&r, &kSpriteAlpha, M::Lerp, {alpha}, d);
}
Tween Tween::ColorTo(SpriteRenderer& r, Color c, float d) {
    return Make(&r, &kSpriteColor, M::Lerp, {c.r, c.g, c.b, c.a}, d);
}
Tween Tween::Fade(UiGraphic& g, float alpha, float d) {
    return Make(&g, &kGraphicAlpha, M::Lerp, {alpha}, d);
}
Tween Tween::ColorTo(UiGraphic& g, Color c, float d) {
    return Make(&g, &kGraphicColor, M::Lerp, {c.r, c.g, c.b, c.a}, d);
}
Tween Tween::Fill(UiImage& image, float to, float d) {
    return Make(&image, &kFill, M::Lerp, {to}, d);
}

// There is no property for Start to read, so the start value is stored at once and survives until
// the first update. The callback receives the interpolated number, not the eased fraction.
Tween Tween::Float(float from, float to, float d, Callback<void(float)> onUpdate) {
    Tween tw = Make(nullptr, nullptr, M::Number, {to}, d);
    if (auto* data = TweenManager::Current().Get(tw)) {
        data->from[0] = from;
        data->onUpdate = std::move(onUpdate);
    }
    return tw;
}
Tween Tween::Delay(float d) {
    return Make(nullptr, nullptr, M::Timer, {}, d);
}

// ---------------------------------------------------------------------------------------------------
// Handle

Tween& Tween::SetEase(Ease ease) {
    if (auto* d = TweenManager::Current().Get(*this)) d->ease = ease;
    return *this;
}
// RunFrame tests the delay before anything else that advances the tween, so setting one on a tween
// that is already running holds it in place until the time has passed.
Tween& Tween::SetDelay(float seconds) {
    if (auto* d = TweenManager::Current().Get(*this)) d->delay = Time::FromSeconds(seconds);
    return *this;
}
// Zero is treated as a single pass, while a negative count repeats until the tween is killed.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* d = TweenManager::Current().Get(*this)) {
        d->loops = loops == 0 ? 1 : loops;
        d->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* d = TweenManager::Current().Get(*this)) d->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetLink(Component& component) {
    if (auto* d = TweenManager::Current().Get(*this)) {
        if (!d->linked)
            ++component.linkedTweenCount_;
        else if (Component* old = d->link.Get())
            --old->linkedTweenCount_;
        d->link = Ref<Component>(&component);
        d->linked = true;
    }
    return *this;
}
Tween& Tween::OnComplete(Callback<void()> callback) {
    if (auto* d = TweenManager::Current().Get(*this)) d->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback<void(float)> callback) {
    if (auto* d = TweenManager::Current().Get(*this)) d->onUpdate = std::move(callback);
    return *this;
}
// Tests the manager pointer itself instead of going through Current(), so asking about a handle is
// still valid when no manager exists.
bool Tween::IsActive() const {
    TweenManager* m = currentTweens;
    return m && m->Get(*this) != nullptr;
}
void Tween::Pause() {
    if (auto* d = TweenManager::Current().Get(*this)) d->paused = true;
}
void Tween::Play() {
    if (auto* d = TweenManager::Current().Get(*this)) d->paused = false;
}
void Tween::Kill(bool complete) {
    TweenManager::Current().Kill(*this, complete);
}
int Tween::KillAll(const Object& target, bool complete) {
    return TweenManager::Current().KillTarget(target, complete);
}

// Captures the handle by value. The wait ends however the tween ends, whether it finished or was
// killed, and a later tween in the same slot does not prolong it because its generation differs.
WaitUntilAwaiter WaitTween(Tween tween) {
    return WaitUntil([tween] { return !tween.IsActive(); });
}

// ---------------------------------------------------------------------------------------------------
// Manager

TweenManager::TweenManager() {
    currentTweens = this;
    active_.reserve(256);
    completions_.reserve(64);
}

TweenManager::~TweenManager() {
    // A manager constructed later may have replaced this one, and its registration must stay.
    if (currentTweens == this) currentTweens = nullptr;
}

// Requires a constructed manager, as the pointer is dereferenced without a test.
TweenManager& TweenManager::Current() {
    return *currentTweens;
}

// Returns null for a handle that is empty, out of range or stale. Generation 0 means no tween,
// which is why End skips that value when the counter wraps. The pointer refers to pooled storage,
// so it should not be kept beyond the tween's life.
TweenManager::Data* TweenManager::Get(Tween t) {
    if (t.generation_ == 0 || t.index_ >= slotCount_) return nullptr;
    Data& d = Slot(t.index_);
    return d.live && d.generation == t.generation_ ? &d : nullptr;
}

// Takes a freed slot if there is one, otherwise the next unused index. Because slots are recycled,
// a field added to Data must be reset here or set by each factory that relies on it.
Tween TweenManager::Create(Object* target, const Property* property, Mode mode, const float* to,
                           float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = slotCount_++;
        // The mask is zero at the first index of each chunk, so index 64 allocates the second one.
        // This test works only while kChunk is a power of two.
        if ((index & (kChunk - 1)) == 0) chunks_.push_back(std::make_unique<Data[]>(kChunk));
    }
    Data& d = Slot(index);
    if (live_.size() <= index) live_.resize(index + 1, 0);
    live_[index] = 1;
    // The generation is not reset with the other fields: End already advanced it, and that is what
    // separates this tween from earlier users of the slot.
    const uint32_t generation = d.generation;
    d.target = target ? Ref<Object>(target) : Ref<Object>();
    d.raw = target;
    // Records whether a target was ever given, so that RunFrame can tell a destroyed target from a
    // number or timer tween that has none.
    d.hasTarget = target != nullptr;
    d.link.Reset();
    d.property = property;
    d.mode = mode;
    d.ease = Ease::OutQuad;
    d.loopType = LoopType::Restart;
    d.live = true;
    d.linked = false;
    d.started = false;
    d.unscaled = false;
    d.paused = false;
    d.loops = 1;
    d.passesDone = 0;
    // A zero, negative or NaN duration becomes 0, which RunFrame completes on the first pass that
    // reaches it.
    d.duration = duration > 0 ? Time::FromSeconds(duration) : 0;
    d.delay = 0;
    d.elapsed = 0;
    for (int i = 0; i < 4; ++i) {
        d.from[i] = 0;
        d.to[i] = to ? to[i] : 0;
        d.delta[i] = 0;
    }
    d.power = 0;
    d.count = 0;
    // Advances a shared generator by one step per tween, so two identical shakes started together
    // follow different offsets.
    d.seed = (seedCounter_ = seedCounter_ * 1664525u + 1013904223u);
    d.path.clear();
    d.pathLengths.clear();
    d.onComplete.Reset();
    d.onUpdate.Reset();
    active_.push_back(index);
    return Tween(index, generation);
}

// Called when the delay is over, not at creation, so the tween departs from wherever the target is
// at that moment. Finish also calls it for tweens completed early.
void TweenManager::Start(Data& d) {
    d.started = true;
    if (d.property) d.property->get(*d.raw, d.from);
    switch (d.mode) {
        case Mode::Rotate:
            d.from[0] = Mathf::NormalizeAngle(d.from[0]);
            // Stores the shortest signed turn: from 170 to -170 gives 20, so the tween passes
            // through 180 to 190 instead of sweeping back 340 degrees.
            d.delta[0] = Mathf::DeltaAngle(d.from[0], d.to[0]);
            break;
        case Mode::Path: {
            // Segment lengths from the start through every point, for constant speed.
            d.pathLengths.clear();
            // Lengths are cumulative. Starting at (0,0,0) with points (3,0,0) and (3,4,0), the
            // list becomes 3, 7, and its last entry is the total.
            Vector3 prev{d.from[0], d.from[1], d.from[2]};
            float total = 0;
            for (const Vector3& p : d.path) {
                total += Vector3::Distance(prev, p);
                d.pathLengths.push_back(total);
                prev = p;
            }
            break;
        }
        default:
            break;
    }
}

// A position shake at swing `k` + `f`: the offset of each swing lies roughly opposite the one before
// (turned by up to the randomness either way), its length drawn by the mode and shrunk by the fade;
// between swings the position moves in a straight line.
void TweenManager::ShakeOffsets(const Data& d, float steps, uint32_t k, float f, float* v) {
    auto offset = [&](uint32_t step, float* out) {
        out[0] = out[1] = out[2] = 0;
        // Steps at or past the end have no offset, so the last swing leads back to the start
        // value.
        if (static_cast<float>(step) >= steps) return;
        float degrees = Noise(d.seed, 0, 7) * 180;
        // The direction is rebuilt from step 0 on each call, which avoids stored state but costs
        // more for later steps. With a randomness of 90 each turn lies between 90 and 270 degrees;
        // with 0 it is exactly 180.
        for (uint32_t s = 1; s <= step; ++s)
            degrees += 180 + Noise(d.seed, s, 8) * d.power;
        // The fade falls linearly with the step: step 4 of 10 keeps 0.6 of the strength.
        const float fade = d.fadeOut ? 1 - static_cast<float>(step) / steps : 1;
        // Full draws a length between 0.5 and 1 of the strength; the alternative keeps it at 1.
        const float length =
            d.shakeMode == ShakeRandomness::Full ? 0.75f + 0.25f * Noise(d.seed, step, 9) : 1.0f;
        const float radians = degrees * Mathf::Deg2Rad;
        out[0] = d.delta[0] * fade * length * std::cos(radians);
        out[1] = d.delta[1] * fade * length * std::sin(radians);
        out[2] = d.delta[2] * fade * length * Noise(d.seed, step, 2);
    };
    float a[3], b[3];
    offset(k, a);
    offset(k + 1, b);
    for (int i = 0; i < 3; ++i) {
        v[i] = d.from[i] + Mathf::Lerp(a[i], b[i], f);
        // Rounds the final coordinate, start value included, rather than just the offset.
        if (d.snapping) v[i] = std::round(v[i]);
    }
}

void TweenManager::Apply(Data& d, float fraction, bool forward) {
    // A backward pass runs the fraction in reverse through the same ease, so a quarter of the way
    // back evaluates it at 0.75 and retraces the forward curve.
    const float e = Evaluate(d.ease, forward ? fraction : 1 - fraction);
    float v[4];
    const int dims = d.property ? d.property->dims : 1;
    switch (d.mode) {
        case Mode::Lerp:
        case Mode::Number:
            for (int i = 0; i < dims; ++i)
                v[i] = d.from[i] + (d.to[i] - d.from[i]) * e;
            break;
        case Mode::Rotate:
            v[0] = d.from[0] + d.delta[0] * e;
            break;
        case Mode::Jump: {
            for (int i = 0; i < 3; ++i)
                v[i] = d.from[i] + (d.to[i] - d.from[i]) * e;
            // Each jump covers two phase units, one rising and one falling, and the parabola peaks
            // between them. With one jump, e = 0.25 gives phase 0.5 and 0.75 of the height, and e
            // = 0.5 gives the full height. An e above 1 would otherwise begin another arc.
            if (e < 1) {
                const float phase = e * 2 * static_cast<float>(d.count);
                const float k = std::floor(phase);
                const float p = phase - k;
                const float up = static_cast<int>(k) % 2 == 0 ? p : 1 - p;
                v[1] += d.power * (1 - (1 - up) * (1 - up));
            }
            break;
        }
        case Mode::Path: {
            const float total = d.pathLengths.empty() ? 0 : d.pathLengths.back();
            const float at = total * e;
            Vector3 a{d.from[0], d.from[1], d.from[2]};
            float before = 0;
            Vector3 out = d.path.empty() ? a : d.path.back();
            for (size_t i = 0; i < d.path.size(); ++i) {
                // Finds the segment holding the travelled distance. With cumulative lengths 3 and
                // 7, e = 0.5 gives 3.5, which is 0.125 along the second segment. The last point is
                // accepted regardless, so an overshooting ease stays clamped there.
                if (at <= d.pathLengths[i] || i + 1 == d.path.size()) {
                    const float seg = d.pathLengths[i] - before;
                    // A repeated point makes a segment of zero length; taking t as 1 avoids
                    // dividing by zero.
                    const float t = seg > 0 ? (at - before) / seg : 1;
                    out = Vector3::Lerp(a, d.path[i], Mathf::Clamp01(t));
                    break;
                }
                before = d.pathLengths[i];
                a = d.path[i];
            }
            v[0] = out.x, v[1] = out.y, v[2] = out.z;
            break;
        }
        case Mode::Shake: {
            // Piecewise-linear random offsets, `count` per second, fading out to none at the end.
            const float seconds = static_cast<float>(Time::ToSeconds(d.duration));
            // Ten per second over half a second makes 5 steps. The minimum of one keeps the fade's
            // division valid for very short shakes.
            const float steps = std::max(1.0f, std::round(static_cast<float>(d.count) * seconds));
            const float pos = e * steps;
            const auto k = static_cast<uint32_t>(std::floor(pos));
            const float f = pos - static_cast<float>(k);
            // Local position swings around a turning direction, as one vector. Other properties
            // draw each dimension independently and fade in every case.
            if (d.property == &kLocalPosition) {
                ShakeOffsets(d, steps, k, f, v);
                break;
            }
            for (int i = 0; i < dims; ++i) {
                auto offset = [&](uint32_t step) {
                    if (static_cast<float>(step) >= steps) return 0.0f;
                    const float fade = 1 - static_cast<float>(step) / steps;
                    return d.delta[i] * fade * Noise(d.seed, step, static_cast<uint32_t>(i));
                };
                v[i] = d.from[i] + Mathf::Lerp(offset(k), offset(k + 1), f);
            }
            break;
        }
        case Mode::Punch: {
            // The sine makes count half waves, and the power term shrinks them to nothing at e =
            // 1. With count 4 and power 1, e = 0.125 sits on the first peak: 1 times 0.875
            // squared, about 0.77 of the punch.
            const float decay = std::pow(1 - e, 1 + d.power);
            const float wave = std::sin(e * static_cast<float>(d.count) * Mathf::Pi);
            for (int i = 0; i < dims; ++i)
                v[i] = d.from[i] + d.delta[i] * wave * decay;
            break;
        }
        case Mode::Timer:
            // Timers have no value to write and leave before the update callback.
            return;
    }
    if (d.property) d.property->set(*d.raw, v);
    if (d.onUpdate) {
        // Number tweens report their current value, others the eased fraction.
        const float reported = d.mode == Mode::Number ? v[0] : e;
        Callback<void(float)>& cb = d.onUpdate;
        ActionGuard::Run(d.link.Get(), "tween update", [&] { cb(reported); });
    }
}

// Writes the exact resting value instead of evaluating the ease at the end, so no rounding error
// remains on the target. When forward is false the tween rests where it began.
void TweenManager::ApplyEnd(Data& d, bool forward) {
    switch (d.mode) {
        case Mode::Shake:
        case Mode::Punch:
            // Shakes and punches are offsets around the start, so they end there in either
            // direction.
            if (d.property) d.property->set(*d.raw, d.from);
            break;
        case Mode::Rotate: {
            // Uses from plus delta rather than the requested angle, to stay continuous with the
            // last frame: the turn from 170 to -170 ends at 190, not at a value a full turn away.
            float v = forward ? d.from[0] + d.delta[0] : d.from[0];
            if (d.property) d.property->set(*d.raw, &v);
            break;
        }
        case Mode::Timer:
            break;
        default: {
            const float* v = forward ? d.to : d.from;
            if (d.mode == Mode::Path && forward && !d.path.empty()) {
                const float p[3] = {d.path.back().x, d.path.back().y, d.path.back().z};
                if (d.property) d.property->set(*d.raw, p);
            } else if (d.property) {
                d.property->set(*d.raw, v);
            }
            if (d.onUpdate) {
                const float reported = d.mode == Mode::Number ? v[0] : 1.0f;
                Callback<void(float)>& cb = d.onUpdate;
                ActionGuard::Run(d.link.Get(), "tween update", [&] { cb(reported); });
            }
        }
    }
}

void TweenManager::Unlink(Data& d) {
    if (d.linked)
        if (Component* c = d.link.Get()) --c->linkedTweenCount_;
    // Clearing the flag keeps a second call from lowering the component's count again.
    d.linked = false;
}

// Invalidates handles at once but only queues the completion callback. The index stays in active_
// until the next pass removes it, and a repeated call returns early, so a callback that kills its
// own tween does not cause a second ending.
void TweenManager::End(uint32_t index, bool complete) {
    Data& d = Slot(index);
    if (!d.live) return;
    d.live = false;
    live_[index] = 0;
    ++ended_;
    if (++d.generation == 0) d.generation = 1;
    Unlink(d);
    if (complete && d.onComplete) completions_.push_back(std::move(d.onComplete));
    d.onComplete.Reset();
    d.onUpdate.Reset();
    d.target.Reset();
    d.raw = nullptr;
    // The slot is reused only once the next pass has taken it out of the order list, so a tween made
    // right after a kill never sits in the list twice.
}

// Advances the tweens, then compacts the order list, then runs completions. That order means
// completion callbacks see the finished state of the whole pass and may create or kill tweens
// after the lists have settled.
void TweenManager::RunFrame() {
    inPass_ = true;
    // The size is fixed up front, so tweens created by callbacks during the loop are first
    // advanced in the next pass.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        Data& d = Slot(index);
        if (!d.live) continue;
        // A vanished target or link ends the tween without completing it, and before the raw
        // pointer is used below.
        if ((d.hasTarget && !d.target) || (d.linked && !d.link)) {
            End(index, false);
            continue;
        }
        // Tested ahead of the delay, so pausing also stops the delay from counting down.
        if (d.paused) continue;
        int64_t dt = d.unscaled ? Time::UnscaledDeltaMicros() : Time::DeltaMicros();
        if (d.delay > 0) {
            d.delay -= dt;
            if (d.delay > 0) continue;
            // Time beyond the delay is passed on to the animation: 10000 left with a step of 16000
            // starts the tween 6000 in.
            dt = -d.delay;
            d.delay = 0;
        }
        if (!d.started) Start(d);
        if (d.duration <= 0) {
            ApplyEnd(d, true);
            End(index, true);
            continue;
        }
        d.elapsed += dt;
        bool finished = false;
        // One long frame can span several passes. An endless tween with duration 100 and elapsed
        // 250 counts two passes and keeps 50, so looping does not drift.
        while (d.elapsed >= d.duration) {
            ++d.passesDone;
            if (d.loops >= 0 && d.passesDone >= d.loops) {
                // passesDone already includes the pass that just ended, so odd means it ran
                // forward. Below, where it counts completed passes before the current one, even
                // means forward.
                const bool forward = d.loopType == LoopType::Restart || d.passesDone % 2 == 1;
                ApplyEnd(d, forward);
                finished = true;
                break;
            }
            d.elapsed -= d.duration;
        }
        if (finished) {
            End(index, true);
            continue;
        }
        const bool forward = d.loopType == LoopType::Restart || d.passesDone % 2 == 0;
        Apply(d, static_cast<float>(d.elapsed) / static_cast<float>(d.duration), forward);
    }
    // Tweens ended since the last pass leave the order list; those made during it stay, in creation order.
    if (ended_) {
        // Compacts in place and keeps the order: with slots 3, 5, 7 and 5 ended, the list becomes
        // 3, 7 and slot 5 becomes reusable. Testing live_ avoids touching the much larger Data
        // records.
        size_t keep = 0;
        for (size_t i = 0; i < active_.size(); ++i) {
            if (live_[active_[i]])
                active_[keep++] = active_[i];
            else
                free_.push_back(active_[i]);
        }
        active_.resize(keep);
        ended_ = 0;
    }
    // Cleared before the completions run, so a completing kill made from one of them runs its
    // callbacks immediately.
    inPass_ = false;
    for (size_t i = 0; i < completions_.size(); ++i) {
        // Moved to a local first, because the callback may queue further completions and
        // reallocate the vector under it.
        Callback<void()> cb = std::move(completions_[i]);
        ActionGuard::Run(nullptr, "tween completion", [&] { cb(); });
    }
    completions_.clear();
}

// Ends the component's tweens where they stand: no final value is written and no completion
// callback is queued.
void TweenManager::KillLinked(const Component& component) {
    for (uint32_t index : active_) {
        Data& d = Slot(index);
        if (d.live && d.linked && d.link.Raw() == &component) End(index, false);
    }
}

void TweenManager::Finish(uint32_t index, bool complete) {
    Data& d = Slot(index);
    if (complete) {
        // A tween completed while still in its delay has not captured its start yet, and the end
        // value of a rotation, shake or punch depends on it.
        if (!d.started) Start(d);
        // Lands where the last pass would have ended: two alternating passes finish at the start
        // value, three at the target. Endless tweens land on the target.
        const bool forward = d.loopType == LoopType::Restart || d.loops < 0 || d.loops % 2 == 1;
        ApplyEnd(d, forward);
    }
    End(index, complete);
}

void TweenManager::RunCompletionsOutsidePass() {
    // During a pass the queue is left for RunFrame, which drains it after compaction.
    if (inPass_) return;
    for (size_t i = 0; i < completions_.size(); ++i) {
        Callback<void()> cb = std::move(completions_[i]);
        ActionGuard::Run(nullptr, "tween completion", [&] { cb(); });
    }
    completions_.clear();
}

// Stale handles are ignored. Without complete, the property keeps the value it was last given.
void TweenManager::Kill(Tween t, bool complete) {
    if (!Get(t)) return;
    Finish(t.index_, complete);
    if (complete) RunCompletionsOutsidePass();
}

// Matches by address and returns how many tweens were ended. Those already ended but still listed
// are skipped, so they are not counted.
int TweenManager::KillTarget(const Object& target, bool complete) {
    int n = 0;
    for (uint32_t index : active_) {
        Data& d = Slot(index);
        if (!d.live || d.raw != &target) continue;
        Finish(index, complete);
        ++n;
    }
    // Completions wait until the loop is over, since a callback that creates a tween would grow
    // active_ while it is being iterated.
    if (complete) RunCompletionsOutsidePass();
    return n;
}

void TweenManager::Clear() {
    for (uint32_t index : active_) {
        End(index, false);
        // Slots that ended earlier but are still listed have not been freed yet, so pushing each
        // listed index here frees it exactly once.
        free_.push_back(index);
    }
    active_.clear();
    ended_ = 0;
    // Completions still waiting are dropped without running.
    completions_.clear();
}

// The list can still contain tweens that ended since the last pass, so live flags are counted
// instead of taking its size.
size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (uint32_t index : active_)
        n += live_[index] ? 1 : 0;
    return n;
}

}  // namespace Engine
