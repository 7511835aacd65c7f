/*
 * Adds a pop-in, an endless wobble and a timed exit to the inherited flipbook, all started from
 * OnStart.
 */
#include "game/behaviours/AnimaEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace Game {

using Engine::Ease;
using Engine::Tween;

ENGINE_REGISTER(AnimaEffect)

void AnimaEffect::OnStart() {
    // The base class starts the flipbook here; without this call the picture would not change.
    ChangeShapeAnim::OnStart();
    Engine::Transform& self = GetTransform();
    Tween::Scale(self, 0.5f, 0.3f).SetEase(Ease::OutBack).SetLink(*this);
    Tween::LocalRotate(self, 3, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo).SetLink(*this);
    StartSequence(RemoveLater());
}

Engine::Sequence AnimaEffect::RemoveLater() {
    co_await Engine::Wait(kShownSeconds);
    Engine::Ref<Engine::SceneObject> self(&Owner());
    // Destruction waits for the shrink to complete, and the Ref covers an object already gone by
    // then.
    Tween::Scale(GetTransform(), 0, 0.2f).SetEase(Ease::InBack).SetLink(*this).OnComplete([self] {
        if (Engine::SceneObject* o = self.Get()) Engine::World::Current().Destroy(*o);
    });
}

}  // namespace Game
