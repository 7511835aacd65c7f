#pragma once
// IUIService: a screen-level UI interface the game declares and no class implements yet.

namespace Game {

class IUIService {
public:
    virtual ~IUIService() = default;
    virtual void UpdateProgress(float progress) = 0;
    virtual void ShowWinScreen() = 0;
    virtual void ShowLoseScreen() = 0;
    virtual void ShowTransition() = 0;
};

}  // namespace Game
