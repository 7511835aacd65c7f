#pragma once
// ILevelProgressionService: the player's level counters and the completion flag.

namespace Game {

class ILevelProgressionService {
public:
    virtual ~ILevelProgressionService() = default;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    virtual int VisibleLevel() const = 0;
    virtual void SetVisibleLevel(int level) = 0;
    virtual int isLevelComplete() const = 0;
    virtual void SetIsLevelComplete(int value) = 0;
};

}  // namespace Game
