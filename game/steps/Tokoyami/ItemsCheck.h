#pragma once
// ItemsCheck: on every hole of the dispenser's pan: whether the hole has been filled.

#include "engine/core/Component.h"

namespace Game {

class ItemsCheck : public Engine::Component {
    ENGINE_COMPONENT(ItemsCheck, Engine::Component)
    static void Describe(Engine::TypeBuilder<ItemsCheck>& t);

    bool IsItemSelected = false;
};

}  // namespace Game
