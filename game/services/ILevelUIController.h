#pragma once
// ILevelUIController: what shows one level's progress.

namespace Game {

class ILevelUIController {
public:
    virtual ~ILevelUIController() = default;
    virtual void InitializeProgressBar() = 0;
    virtual void UpdateProgressBar(float fillAmount, int percentage) = 0;
    virtual void ShowTransition() = 0;
    virtual void ShowLevelCompletedUI() = 0;
    virtual void LoadTransiton() = 0;
    virtual void LoadPowerUpParticles() = 0;
};

}  // namespace Game
