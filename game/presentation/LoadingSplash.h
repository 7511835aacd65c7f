#pragma once
// LoadingSplash: the splash screen that leads into the play scene. Its process-wide flag tells the play
// scene's start whether the player arrives from the splash or from Home (show the level selection) or
// from Next, Retry or Skip (play a level).

namespace Game {

class LoadingSplash {
public:
    static inline bool isFromSplash = false;
};

}  // namespace Game
