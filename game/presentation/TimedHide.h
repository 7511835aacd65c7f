#pragma once
// TimedHide: an object that hides itself a while after it is shown (a short notice, a flash).

#include "engine/core/Component.h"

namespace Game {

class TimedHide : public Engine::Component {
    ENGINE_COMPONENT(TimedHide, Engine::Component)
    static void Describe(Engine::TypeBuilder<TimedHide>& t);

    float seconds = 1;

    void OnEnable() override;

private:
    Engine::Sequence HideLater();
};

}  // namespace Game
