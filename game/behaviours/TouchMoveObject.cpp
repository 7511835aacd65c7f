/*
 * Carries a target object under the first touch or the held pointer, through the main camera.
 * OnUpdate treats the two inputs separately, and when both are present the pointer's position is
 * applied last and wins.
 */
#include "game/behaviours/TouchMoveObject.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Game {

using Engine::Input;

ENGINE_REGISTER(TouchMoveObject)
void TouchMoveObject::Describe(Engine::TypeBuilder<TouchMoveObject>& t) {
    t.Field("targetObject", &TouchMoveObject::targetObject);
}

void TouchMoveObject::MoveTo(Engine::Vector2 screen) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Transform& target = targetObject->GetTransform();
    const Engine::Vector3 at = target.Position();
    // A perspective camera needs the distance along its view to turn a screen point into a world
    // point, so the target's own depth is passed on.
    const float depth = camera->WorldToScreenPoint(at).z;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    target.SetPosition({world.x, world.y, at.z});
}

void TouchMoveObject::OnUpdate() {
    if (Input::TouchCount() > 0) MoveTo(Input::GetTouch(0).position);
    if (Input::IsPointerDown()) {
        // Shown while held: hiding it here, as every held frame is a touch, would lose it for good.
        targetObject->SetActive(true);
        MoveTo(Input::PointerPosition());
    }
}

}  // namespace Game
