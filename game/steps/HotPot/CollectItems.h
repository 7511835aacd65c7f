#pragma once
// CollectItems: one of the ingredients that go into the basket together. ItemsActivate makes the whole
// set pressable. Each is marked as chosen when pressed; released (anywhere), it jumps into the basket
// and becomes the basket's copy of itself. The part of the set is reported as soon as the last
// ingredient starts its jump.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CollectItems : public InputsHandler {
    ENGINE_COMPONENT(CollectItems, InputsHandler)
    static void Describe(Engine::TypeBuilder<CollectItems>& t);

    // The ingredient in the basket.
    Engine::Ref<Engine::SceneObject> BasketItem;
    // Every ingredient of the set, this one included.
    std::vector<Engine::Ref<CollectItems>> getItems;
    bool isItemSelected = false;

    void OnPress() override;
    void OnRelease() override;
    // Every ingredient of the set pressable, and the hints shown.
    void ItemsActivate();
};

}  // namespace Game
