#pragma once
// MoveitemsToPlate: the board of slices. A tap sends the slices onto the plate one after another, each
// a jump that lands with a scrape; then the plate slides away and one part is reported. Its own Hides
// list and ActivateAll stand beside the base ones: base code and calls through an InputsHandler reach
// the base list, while a designer binding to "ActivateAll" on this component reaches this one.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class BoxCollider2D;
class Transform;
}  // namespace Engine

namespace Game {

class MoveitemsToPlate : public InputsHandler {
    ENGINE_COMPONENT(MoveitemsToPlate, InputsHandler)
    static void Describe(Engine::TypeBuilder<MoveitemsToPlate>& t);

    // The slices on the board, and on the plate (hidden at first), index for index.
    std::vector<Engine::Ref<Engine::Transform>> cutPices;
    std::vector<Engine::Ref<Engine::Transform>> cutPicesInPlate;
    // Slid out at the end.
    Engine::Ref<Engine::Transform> Plate;
    // Seconds per slice.
    float Speed = 0.2f;
    // The colliders this script's own ActivateAll switches on.
    std::vector<Engine::Ref<Engine::BoxCollider2D>> Hides;

    void OnPress() override;
    // Colliders in this script's Hides on, with their hint animations.
    void ActivateAll();

private:
    Engine::Sequence MoveSlices();
};

}  // namespace Game
