#pragma once
// StoredStarsSystem: the stars the current play earns (3 unless extra time was bought) and the stars
// stored per level under "Level_{0}_Stars": the best result of a win, which never goes down. SaveStars
// (the win) raises the stored value to the current stars when they are more and flushes at once;
// ResetStars (a failed play) zeroes the current stars only.

#include <string>

#include "game/services/IStarsSystem.h"

namespace Game {

class StoredStarsSystem final : public IStarsSystem {
public:
    int CurrentStars() const override { return currentStars_; }
    void SetCurrentStars(int stars) override { currentStars_ = stars; }
    void SaveStars(int level) override;
    void ResetStars(int level) override;

    static std::string KeyOf(int level);

private:
    int currentStars_ = 3;
};

}  // namespace Game
