#pragma once
// BtnId: a designer's tag on a button.

#include "engine/core/Component.h"

namespace Game {

class BtnId : public Engine::Component {
    ENGINE_COMPONENT(BtnId, Engine::Component)
    static void Describe(Engine::TypeBuilder<BtnId>& t);

    int id = 0;
};

}  // namespace Game
