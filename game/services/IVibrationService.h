#pragma once
// IVibrationService: short pulses and the continuous buzz.

namespace Game {

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual void playVibration() = 0;
    virtual void PlayloopVibration() = 0;
    virtual void PlayContinuousVibration(float duration) = 0;
    virtual void StopVibration() = 0;
};

}  // namespace Game
