#pragma once
// VibLoop: turns the continuous buzz into a train of 30 ms pulses, one per fixed step.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class VibLoop : public Engine::Component {
    ENGINE_COMPONENT(VibLoop, Engine::Component)
    static void Describe(Engine::TypeBuilder<VibLoop>& t);

    static Engine::Ref<VibLoop>& Instance() { return instance_; }

    bool StartVib = false;

    void OnCreate() override;
    void OnFixedStep() override;
    // One pulse, whatever the switch.
    void PlayVibration();

private:
    static inline Engine::Ref<VibLoop> instance_;
};

}  // namespace Game
