#pragma once
// Itemcount: the choices of filling items made so far in a play of the level, shared by every
// CollectITemWrongAndRight. It goes back to 0 when the last choice is made and when a level starts, so a
// play left half-way does not shorten the next one.

namespace Game {

class Itemcount {
public:
    static int Count;

    static void Reset() { Count = 0; }
};

}  // namespace Game
