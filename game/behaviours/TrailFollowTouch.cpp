/*
 * Turns the phase of the first touch into the state of a trail and a sprite, using the camera and
 * renderers that OnStart looked up. Without a touch the frame is skipped and the last state stays,
 * so it is the Ended or Canceled phase that stops the trail and hides the shape.
 */
#include "game/behaviours/TrailFollowTouch.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Game {

using Engine::Input;
using Engine::TouchPhase;

ENGINE_REGISTER(TrailFollowTouch)
void TrailFollowTouch::Describe(Engine::TypeBuilder<TrailFollowTouch>& t) {
    t.Field("mainCam", &TrailFollowTouch::mainCam, "taken at start")
        .Field("trail", &TrailFollowTouch::trail, "taken at start")
        .Field("Shape", &TrailFollowTouch::Shape, "taken at start");
}

void TrailFollowTouch::OnStart() {
    mainCam = Engine::Camera::Main();
    trail = Owner().GetComponent<Engine::TrailRenderer>();
    Shape = Owner().GetComponent<Engine::SpriteRenderer>();
    trail->emitting = false;
}

void TrailFollowTouch::OnUpdate() {
    if (Input::TouchCount() < 1) return;
    const Engine::Touch touch = Input::GetTouch(0);
    // Starting values for a touched frame, trail off and shape on; the phases below change what
    // differs.
    trail->emitting = false;
    Shape->SetEnabled(true);
    const Engine::Vector3 w = mainCam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    switch (touch.phase) {
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            trail->emitting = true;
            GetTransform().SetPosition({w.x, w.y, 0});
            break;
        // The object jumps to the new touch with the trail off; emitting here could draw a streak
        // from the place where the previous touch ended.
        case TouchPhase::Began:
            GetTransform().SetPosition({w.x, w.y, 0});
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            trail->emitting = false;
            Shape->SetEnabled(false);
            break;
    }
}

}  // namespace Game
