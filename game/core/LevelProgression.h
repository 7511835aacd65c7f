#pragma once
// LevelProgression: the level counters and the completion flag, each one stored setting (0 when absent).
// Writes are not flushed here; the completion flushes them together with the stars.

#include "game/services/ILevelProgressionService.h"

namespace Game {

class LevelProgression final : public ILevelProgressionService {
public:
    int Level() const override;
    void SetLevel(int level) override;
    int VisibleLevel() const override;
    void SetVisibleLevel(int level) override;
    int isLevelComplete() const override;
    void SetIsLevelComplete(int value) override;
};

}  // namespace Game
