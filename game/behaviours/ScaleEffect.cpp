/*
 * Starts one endless yoyo tween of the scale, half a second each way, linked to this component.
 */
#include "game/behaviours/ScaleEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace Game {

ENGINE_REGISTER(ScaleEffect)

void ScaleEffect::OnStart() {
    Engine::Tween::Scale(GetTransform(), 1.1f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo).SetLink(*this);
}

}  // namespace Game
