#pragma once
// HypticManager: vibration pulses and the continuous buzz, under the stored switch (0 = on).

#include "engine/core/Component.h"
#include "game/services/IVibrationService.h"

namespace Game {

class HypticManager : public Engine::Component, public IVibrationService {
    ENGINE_COMPONENT(HypticManager, Engine::Component)

    void playVibration() override;
    void PlayloopVibration() override { PlayContinuousVibration(0); }
    void PlayContinuousVibration(float duration) override;
    void StopVibration() override;
};

}  // namespace Game
