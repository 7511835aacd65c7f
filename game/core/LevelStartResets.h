#pragma once
// LevelStartResets: state shared by all objects of a class that must not outlive one play of a level (a
// count of choices made in the level) registers a reset here; every level start runs them all, before the
// level's first step is shown.

#include <vector>

namespace Game {

class LevelStartResets {
public:
    using Reset = void (*)();

    // Called during static initialisation; the same function added twice runs once.
    static void Add(Reset reset);
    static void RunAll();

private:
    static std::vector<Reset>& List();
};

}  // namespace Game
