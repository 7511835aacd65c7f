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
    // Closes the time-out's extra-time offer, with the dimmed holder it opened in, if it is open.
    virtual void CloseExtraTimeOffer() = 0;
};

}  // namespace Game
