#pragma once
// AddEgg: the eggs cracked into the bowl, one per tap. Each tap plays that egg's cracking clip; the
// clip's end (Complete) lays the egg in the bowl and makes the next one ready. The part is reported
// after TotalCount + 1 eggs. Onclick runs on the first tap, Onclick1 on every later one.

#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class AddEgg : public InputsHandler {
    ENGINE_COMPONENT(AddEgg, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddEgg>& t);

    // One cracking clip per egg.
    std::vector<Engine::Ref<Engine::Animator>> EggAnimations;
    // Eggs in the bowl so far.
    int Count = 0;
    // Each egg as it lies in the bowl.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> EggInPan;
    Engine::EventList Onclick;
    Engine::EventList Onclick1;
    // Eggs after the first.
    int TotalCount = 1;

    void OnPress() override;
    // The end of an egg's cracking clip.
    void Complete();
};

}  // namespace Game
