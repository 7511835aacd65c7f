#pragma once
// ScaleEffect: a steady pulse: from its start the object grows to 1.1 and back every half second,
// until it is deactivated.

#include "engine/core/Component.h"

namespace Game {

class ScaleEffect : public Engine::Component {
    ENGINE_COMPONENT(ScaleEffect, Engine::Component)

    void OnStart() override;
};

}  // namespace Game
