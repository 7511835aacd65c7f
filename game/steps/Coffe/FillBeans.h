#pragma once
// FillBeans: the spoon that takes the beans from the bowl to the pan. Dragged over the bowl it fills;
// dragged on over the pan it empties there, disables itself and, once the beans are in, the spoon and
// the bowl leave and one part is reported. Passing the pan before the bowl does nothing, and the spoon
// never refills. Distances are measured between local positions, so the reference point and both
// slots must sit under the same parent.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class FillBeans : public InputsHandler {
    ENGINE_COMPONENT(FillBeans, InputsHandler)
    static void Describe(Engine::TypeBuilder<FillBeans>& t);

    // Progress.
    bool isBeanPicked = false;
    // Beans on the spoon (start transparent), in the bowl, and in the pan (start at scale 0).
    Engine::Ref<Engine::SpriteRenderer> BenasInSpoon;
    Engine::Ref<Engine::SpriteRenderer> BenasInBowl;
    Engine::Ref<Engine::SpriteRenderer> BenasInPan;
    // Slid out at the end.
    Engine::Ref<Engine::Transform> Spoon;
    Engine::Ref<Engine::Transform> BeansBowl;

    void OnDrag() override;

private:
    // The x-y distance between the reference point and slot `index`, in their parent's space.
    float LocalDistanceTo(size_t index) const;
    Engine::Sequence Empty();
};

}  // namespace Game
