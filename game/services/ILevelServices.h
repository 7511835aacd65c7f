#pragma once
// ILevelServices: putting levels into the scene, and the player's navigation.

namespace Game {

class ILevelServices {
public:
    virtual ~ILevelServices() = default;
    virtual void Loadlevel() = 0;
    virtual void LoadLevel(int no) = 0;
    virtual void LoadlevelFromSelection(int no) = 0;
    virtual void LevelIncrease() = 0;
    virtual void LoadNextLevel() = 0;
    virtual void SkipLevel() = 0;
    virtual void Retry() = 0;
    virtual void loadScenePlay() = 0;
    virtual void Home() = 0;
};

}  // namespace Game
