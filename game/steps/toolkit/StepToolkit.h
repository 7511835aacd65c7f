#pragma once
// The step toolkit: what step scripts share, so each script says only what its own action does.
//
//   DisableSelf      canDrag off and the object's own collider off: no further press reaches it
//   Report           one finished task part through the script's TaskHendler
//   Pour             move to the end point, tilt, pour (particles, fade the source, grow the target,
//                    loop sound), tilt back, leave, report; every wait is a parameter
//   Scoop            the spoon's dip on press: sprite on, tilt, fade the content in, tilt back
//   HandOver         the next object becomes draggable with its marker and hint
//   HandOverTo       the same for an object given as a scene object (its collider and its step script)
//   SlideOut         a local X tween that takes a finished tool away
//   RaiseOrder / LowerOrder   the held item's drawing order while it is dragged
//   HideByScale      hides an object without deactivating it (its sequences keep running)
//   AllDone          the group rule: true when every sibling of a group is done
//   Hop / ShowWithHop a hop in place (a jump to its own position), optionally showing the object first
//   ReachedSlot      the reach rule: after the base drag, true once when the object is over its slot
//   TaskEvent        the analytics task event with the script's EventName
//   MoveOnto         a world move onto a target and the wait after it (a release step's first move)
//   Restart          an animator played again from the start of its first state
//   ShowTaskTime / PlayStars   the in-game task dial and the star burst
//   SoundOn          whether sound effects are switched on (the stored sound switch)
//   SurfaceToolOn / SurfaceToolOff / FinishSurface   a tool rubbed over a surface: its effects while it
//                    is held, and after a release the finish once the surface is done
//   JumpOnto         a world jump onto a target; then the script's sprite off and the target shown
//   CoveredPanBoil   the lid on, the boiling clip with its task timer, the lid lifted away, report
//   TipOff           a plate or bowl tipped over a pan: its item slides off into the pan, it leaves
//   OvenTrayFill     a tool over a tray: tip, shake while it pours, items grow and shrink, leave, report
//   FadeBy           a fade to the current alpha plus a change, kept within 0..1 (oil thinning)

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class AudioClip;
class EventList;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class BaseInputHandler;

namespace Steps {

void DisableSelf(BaseInputHandler& script);
void EnableSelf(BaseInputHandler& script);
void Report(BaseInputHandler& script);

struct PourOptions {
    Engine::Ref<Engine::Transform> endPoint;  // where the source goes (its local position is used)
    float tilt = 0;                           // degrees while pouring
    Engine::Ref<Engine::SceneObject> particles;
    Engine::Ref<Engine::SpriteRenderer> content;  // the source's content, faded out
    Engine::Ref<Engine::Transform> target;        // the target's content, scaled up
    float targetScale = 1;
    float time = 2;  // pouring time
    const Engine::AudioClip* loopSound = nullptr;
    float moveTime = 0.5f;
    float waitAfterMove = 0.5f;
    float tiltTime = 0.2f;
    float waitAfterTilt = 0.2f;
    float targetDelay = 0.6f;
    float untiltTime = 0.2f;
    float waitAfterUntilt = 0.5f;
    // Where the source goes afterwards: a local point, or a slide out to this local X.
    std::optional<Engine::Vector3> leaveTo;
    std::optional<float> slideOutX;
    float leaveTime = 0.5f;
    float waitAfterLeave = 0.5f;
    bool report = true;
};
// The pour sequence on the script's own object; ends with a report unless told otherwise.
Engine::Sequence Pour(BaseInputHandler& script, PourOptions options);

struct ScoopOptions {
    Engine::Ref<Engine::SpriteRenderer> content;  // faded in on the spoon
    float tilt = 30;
    float tiltTime = 0.2f;
    float waitAfterTilt = 0.2f;
    float fadeTime = 0.2f;
    float waitAfterFade = 0.1f;
    float backTime = 0.2f;
};
Engine::Sequence Scoop(BaseInputHandler& script, ScoopOptions options);

// The next object's collider on, its marker shown, and its StartFunc: draggable with its hint.
void HandOver(BaseInputHandler& next, Engine::SceneObject* marker = nullptr);

// The object's box collider on and the base StartFunc of its step script.
void HandOverTo(Engine::SceneObject& next);

Engine::Tween SlideOut(Engine::Transform& t, float localX, float duration = 0.5f,
                       Engine::Ease ease = Engine::Ease::OutQuad);

void RaiseOrder(BaseInputHandler& script, int order);
void LowerOrder(BaseInputHandler& script, int order);

// Local scale 0: hidden, still active.
void HideByScale(Engine::Transform& t);

// What a tool rubbed over a surface switches on while it is held: a flame or bristles, a brush
// animator, and for noisy tools a sound on the loop channel and a continuous buzz.
struct SurfaceToolOptions {
    Engine::Ref<Engine::SceneObject> effect;
    Engine::Ref<Engine::Animator> animator;
    const Engine::AudioClip* loopSound = nullptr;
    bool vibrate = false;
};
// On the press (after the base press) and the release (after the base release).
void SurfaceToolOn(BaseInputHandler& script, const SurfaceToolOptions& options);
void SurfaceToolOff(BaseInputHandler& script, const SurfaceToolOptions& options);
// After the release: false while the surface is not done (the player presses again and goes on);
// otherwise the script disables itself, slides out to the local X `slideOutX` and then reports.
bool FinishSurface(BaseInputHandler& script, bool surfaceDone, float slideOutX = 20, float slideTime = 0.5f);

// A hop in place: a jump to the object's own local position, power 1, one jump.
Engine::Tween Hop(Engine::Transform& t, float duration = 1);
// Shows the object, then hops it in place.
Engine::Tween ShowWithHop(Engine::SceneObject& object, float duration = 1);

// For a reach step, after the base drag: looks for the slot; the first time the object is over it while
// draggable, canDrag goes false (so it fires once while the drag goes on over the slot) and this is true.
bool ReachedSlot(BaseInputHandler& script);

// The analytics task event with the script's EventName.
void TaskEvent(const BaseInputHandler& script);
// A world move of the script's object onto `target` over `moveTime`, then a wait of `wait`.
Engine::Sequence MoveOnto(BaseInputHandler& script, Engine::Vector3 target, float moveTime = 0.5f,
                          float wait = 0.5f);

// Disables the animator, enters its first state from the beginning and enables it again.
void Restart(Engine::Animator& animator);

void ShowTaskTime(float seconds);
void PlayStars();
bool SoundOn();
// A world jump of the script's object onto `target` (one hop of height `power`); when it lands, the
// script's own sprite goes off and the target's object is shown. The sequence ends at the landing.
Engine::Sequence JumpOnto(BaseInputHandler& script, Engine::Ref<Engine::Transform> target, float power,
                          float duration = 0.5f);

// Something in a pan boils under its lid: after a short wait the lid goes on and the boiling clip runs
// with the task timer, then the lid lifts and slides off to the left, and the part is reported.
struct CoveredPanBoilOptions {
    Engine::Ref<Engine::SceneObject> panCap;
    Engine::Ref<Engine::Animator> boiling;
    // Objects the lid covers: hidden as it goes on.
    std::vector<Engine::Ref<Engine::SceneObject>> covered;
    // The clip's object is shown before the clip starts (it waits hidden in the template).
    bool showBoilingObject = false;
    float waitBeforeLid = 0.5f;
    float boilTime = 4;
    float lidLiftY = 2.1f;  // world Y the lid lifts to
    float lidAwayX = -14;   // world X it then slides to
    float lidMoveTime = 0.5f;
};
Engine::Sequence CoveredPanBoil(BaseInputHandler& script, CoveredPanBoilOptions options);

// A plate or bowl tipped over a pan: it moves to `endPoint` and tilts, its item slides off (to its
// local (1.7, 0.3)) and shows in the pan, and it turns back and leaves to the right (world X 20).
struct TipOffOptions {
    Engine::Ref<Engine::Transform> endPoint;  // its local position is used
    float tilt = 0;
    Engine::Ref<Engine::SpriteRenderer> itemOnPlate;
    Engine::Ref<Engine::SpriteRenderer> target;  // the item in the pan
    float slideTime = 1;
    // Optional: shown while the item slides, hidden as the holder turns back.
    Engine::Ref<Engine::SceneObject> particles;
    // Optional: run as the item lands in the pan.
    Engine::EventList* onLanded = nullptr;
};
Engine::Sequence TipOff(BaseInputHandler& script, TipOffOptions options);

// A pouring tool filling a tray: to the end point, its pouring picture and tilt, a small shake (eight
// yoyo passes) while its particles and loop sound run, the tray's items growing (and others shrinking),
// tilt back, out to `leaveTo` with out-back easing (the leave event runs as it goes), then the report.
struct OvenTrayOptions {
    Engine::Ref<Engine::Transform> endPoint;
    float tilt = 0;
    Engine::Ref<Engine::SceneObject> particles;
    const Engine::Sprite* pouringImage = nullptr;
    std::vector<Engine::Ref<Engine::Transform>> grow;    // to scale 1
    std::vector<Engine::Ref<Engine::Transform>> shrink;  // to scale 0
    float time = 2;                                      // how long the pour is waited for
    float growTime = 2;                                  // how long the items take
    Engine::Ref<Engine::Transform> leaveTo;
    Engine::EventList* onLeave = nullptr;
};
Engine::Sequence OvenTrayFill(BaseInputHandler& script, OvenTrayOptions options);

// A fade of `renderer` to its current alpha plus `change` (kept within 0..1) over `duration`.
Engine::Tween FadeBy(Engine::SpriteRenderer& renderer, float change, float duration);

template <typename T, typename Done>
bool AllDone(const std::vector<Engine::Ref<T>>& group, Done&& done) {
    for (const Engine::Ref<T>& member : group)
        if (!done(*member)) return false;
    return true;
}

}  // namespace Steps
}  // namespace Game
