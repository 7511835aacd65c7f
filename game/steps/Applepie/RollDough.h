#pragma once
// RollDough: rolling the dough, which goes on only while the dough is held (the hold shape): the rolling
// animation plays while held and pauses on release; the fill bar follows its clip. The clip's end calls
// OnComplete; the release after that gives the dough its rolled sprite, slides the rolling pin out and
// reports one part. The hints stay hidden after an early release.

#include "game/steps/generic/HoldStep.h"

namespace Game {

class RollDough : public HoldStep {
    ENGINE_COMPONENT(RollDough, HoldStep)
    static void Describe(Engine::TypeBuilder<RollDough>& t);

    // Stops the loop channel (an animation event of the rolling clip).
    void StopSound();

protected:
    bool ShowsHintsAfterEarlyRelease() const override { return false; }
};

}  // namespace Game
