#pragma once
// Tween: a handle to a running tween, made by the factories below and tuned with the fluent setters:
//
//   Tween::LocalMoveY(card, 380, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([this] { ... });
//
// Semantics: scaled time unless SetUnscaled; ease OutQuad unless set; the start value is taken on the
// first update after the delay; loops count passes in total (-1 endless), restarting or yoyo (a
// backward pass is the forward one played backwards in time); on completion the exact end value of the
// last pass is written, then OnComplete runs, at the end of the tween pass. A newer tween on the same
// property does not stop an older one: both run in creation order, so the newer writes last. A tween
// dies quietly, without callbacks, when its target is destroyed, and when the component it is linked to
// (SetLink) is destroyed or its object deactivated. Tweens created during the tween pass first move on
// the next frame. Rotations take the shortest way from the current Euler Z.

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Component;
class Object;
class SpriteRenderer;
class Transform;
class TweenManager;
class UiGraphic;
class UiImage;

enum class LoopType : uint8_t { Restart, Yoyo };
// How a position shake draws its offsets: Full gives each swing a random length (between half and all
// of the strength); Harmonic swings by the whole strength every time.
enum class ShakeRandomness : uint8_t { Full, Harmonic };
ENGINE_ENUM(LoopType, Restart, Yoyo)

class Tween {
public:
    Tween() = default;

    // Transform: world and local position, whole or one axis.
    static Tween Move(Transform& t, Vector3 to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween MoveZ(Transform& t, float to, float duration);
    static Tween LocalMove(Transform& t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    static Tween LocalMoveZ(Transform& t, float to, float duration);
    // Rotation about Z in degrees, the shortest way.
    static Tween Rotate(Transform& t, float toDegrees, float duration);
    static Tween LocalRotate(Transform& t, float toDegrees, float duration);
    static Tween Scale(Transform& t, Vector3 to, float duration);
    static Tween Scale(Transform& t, float to, float duration);
    static Tween ScaleX(Transform& t, float to, float duration);
    static Tween ScaleY(Transform& t, float to, float duration);
    // Jumps to a local point: `jumps` hops of height `power` while moving there.
    static Tween LocalJump(Transform& t, Vector3 to, float power, int jumps, float duration);
    // The same to a world point: the hops rise along the world's up.
    static Tween Jump(Transform& t, Vector3 to, float power, int jumps, float duration);
    // Through the points in world space, in straight segments at constant speed.
    static Tween Path(Transform& t, std::vector<Vector3> points, float duration);
    // Random displacement that returns to the start (strength per axis): `vibrato` swings a second, each
    // swing roughly opposite the one before, turned by up to `randomness` degrees either way; with
    // `fadeOut` the swings shrink to nothing by the end, with `snapping` the position stays on whole
    // units.
    static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);
    static Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato = 10);
    static Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10);
    // A springy push by `punch` that settles back.
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);

    // Sprites and UI.
    static Tween Fade(SpriteRenderer& r, float alpha, float duration);
    static Tween ColorTo(SpriteRenderer& r, Color to, float duration);
    static Tween Fade(UiGraphic& g, float alpha, float duration);
    static Tween ColorTo(UiGraphic& g, Color to, float duration);
    static Tween Fill(UiImage& image, float to, float duration);

    // A number from `from` to `to`, handed to `onUpdate` every frame.
    static Tween Float(float from, float to, float duration, Callback<void(float)> onUpdate);
    // Nothing but time: completes after `duration` (a timer with an OnComplete).
    static Tween Delay(float duration);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    // Dies with the component: destroyed, or its object deactivated.
    Tween& SetLink(Component& component);
    Tween& OnComplete(Callback<void()> callback);
    // Each update: the value for number tweens, else the eased progress of the pass.
    Tween& OnUpdate(Callback<void(float)> callback);

    bool IsActive() const;
    // Stops; with complete, writes the end value and runs OnComplete at once.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Kills every tween of a target (a transform, sprite renderer or UI graphic).
    static int KillAll(const Object& target, bool complete = false);

    uint32_t Index() const { return index_; }
    uint32_t Generation() const { return generation_; }

private:
    friend class TweenManager;
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Waits in a sequence until the tween has completed or died.
WaitUntilAwaiter WaitTween(Tween tween);

}  // namespace Engine
