#pragma once
// LoadGameLevel: brings a started game to level `level` the way the game's own navigation would: the
// level counters set to it, then the play scene loaded, which starts the level (it arrives as after a
// Next, not from the splash). Tools use it (the screenshot of a level).

#include <string>

namespace Engine {
class Runtime;
}

bool LoadGameLevel(Engine::Runtime& runtime, int level, std::string& problem);
