#pragma once
// IStarsSystem: the stars the current play earns, and the stars stored per level.

namespace Game {

class IStarsSystem {
public:
    virtual ~IStarsSystem() = default;
    virtual int CurrentStars() const = 0;
    virtual void SetCurrentStars(int stars) = 0;
    virtual void SaveStars(int level) = 0;
    virtual void ResetStars(int level) = 0;
};

}  // namespace Game
