#pragma once
// IGameServices: every game service, behind its interface. A service whose scene component has gone
// throws the engine's missing-reference error, which stops the action that asked for it.

namespace Game {

class IAudioService;
class IVibrationService;
class ILevelProgressionService;
class IStarsSystem;
class IGameTimer;
class IVfx;
class IAdService;
class IGameUi;
class ILevelUIController;
class ILevelServices;
class IBounds;

class IGameServices {
public:
    virtual ~IGameServices() = default;
    virtual IAudioService& Audio() const = 0;
    virtual IVibrationService& Vibration() const = 0;
    virtual ILevelProgressionService& GameEconomy() const = 0;
    virtual IStarsSystem& StarsSystem() const = 0;
    virtual IGameTimer& GameTimer() const = 0;
    virtual IVfx& Vfx() const = 0;
    virtual IAdService& Ads() const = 0;
    virtual IGameUi& UI() const = 0;
    virtual ILevelUIController& levelUIController() const = 0;
    virtual ILevelServices& LevelLoader() const = 0;
    virtual IBounds& PlayArea() const = 0;
};

}  // namespace Game
