/*
 * Keeps a running angle in speed and writes it out each frame. Scaling by frame time makes the
 * turn rate independent of the frame rate: 0.02 s takes off 4 degrees by default.
 */
#include "game/behaviours/Z.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

namespace Game {

ENGINE_REGISTER(Z)
void Z::Describe(Engine::TypeBuilder<Z>& t) {
    t.Field("speed", &Z::speed, "degrees").Field("multiple", &Z::multiple, "degrees a second");
}

void Z::OnUpdate() {
    speed -= Engine::Time::DeltaTime() * multiple;
    GetTransform().SetEulerZ(speed);
}

}  // namespace Game
