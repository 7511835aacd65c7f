#pragma once
// PutPotattoInWater: one potato of a group dunked into the washing water. A release anywhere (a plain tap
// too) puts it in with a splash, a sound and a buzz. When no potato of the group is still draggable, the
// last one raises OnComplete and washes them: the task timer shows 5 s, the water turns dirty over 3.5 s,
// and after 5 s the washed potatoes show and the group's one part is reported. ActivateAll, the entry
// point that makes every potato of the group draggable, must run before the first release: a potato not
// yet activated counts as done.

#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class PutPotattoInWater : public InputsHandler {
    ENGINE_COMPONENT(PutPotattoInWater, InputsHandler)
    static void Describe(Engine::TypeBuilder<PutPotattoInWater>& t);

    // Every potato of the group, this one included.
    std::vector<Engine::Ref<PutPotattoInWater>> putPotattos;
    // Water states.
    Engine::Ref<Engine::SpriteRenderer> DirtyWater;
    Engine::Ref<Engine::SpriteRenderer> CleanWater;
    // The washed potatoes, shown at the end.
    Engine::Ref<Engine::SceneObject> OutPatattoObj;
    // The splash.
    Engine::Ref<Engine::ParticleSystem> HitParticle;
    // Slid out by MoveBackBasket.
    Engine::Ref<Engine::Transform> basket;
    // Raised when the last potato is in.
    Engine::EventList OnComplete;
    // Enabled by ShowCleaningEffect.
    std::vector<Engine::Ref<Engine::Animator>> CleaningAnim;

    void OnRelease() override;

    // Entry points.
    void ShowCleaningEffect();
    // Every potato of the group becomes draggable. Hides the base ActivateAll: base code, and calls
    // through an InputsHandler, still reach that one.
    void ActivateAll();
    void MoveBackBasket();

private:
    Engine::Sequence Check();
};

}  // namespace Game
