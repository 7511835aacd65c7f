/*
 * Offsets the object by a share of the way to the pointer on each frame of a press, and puts it
 * back on the release frame. The offset is added to the stored rest place, not to the current
 * position, so it cannot pile up over frames.
 */
#include "game/behaviours/DummEye.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Game {

using Engine::Input;
using Engine::Vector3;

ENGINE_REGISTER(DummEye)
void DummEye::Describe(Engine::TypeBuilder<DummEye>& t) {
    t.Field("lensOriginalPlace", &DummEye::lensOriginalPlace, "local");
}

void DummEye::OnUpdate() {
    Engine::Transform& pupil = GetTransform();
    if (Input::IsPointerDown()) {
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return;
        const Engine::Vector2 screen = Input::PointerPosition();
        const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        const Engine::Transform* parent = pupil.Parent();
        const Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
        const Vector3 at = pupil.LocalPosition();
        Vector3 d = Vector3{p.x - at.x, p.y - at.y, 0 - at.z} * kFollow;
        const float length = d.Length();
        // Scaling the whole vector keeps its direction: a pointer 1 unit away gives 0.3, which is
        // multiplied by 0.1 / 0.3 and ends at 0.1.
        if (length > kReach) d = d * (kReach / length);
        pupil.SetLocalPosition(lensOriginalPlace + d);
    } else if (Input::PointerReleasedThisFrame()) {
        pupil.SetLocalPosition(lensOriginalPlace);
    }
}

}  // namespace Game
