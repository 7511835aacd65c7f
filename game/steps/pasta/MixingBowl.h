#pragma once
// MixingBowl: the hand mixer, held down on the bowl (it is never dragged, so no press plays the pick-up
// feedback). While held the mixing clip runs and the fill bar follows it; the clip's end calls
// OnComplete, and the release after that slides the beater away and reports one part.

#include "game/steps/generic/HoldStep.h"

namespace Game {

class MixingBowl : public HoldStep {
    ENGINE_COMPONENT(MixingBowl, HoldStep)
    static void Describe(Engine::TypeBuilder<MixingBowl>& t);

    void OnStart() override;

private:
    bool ShowsHintsAfterEarlyRelease() const override { return false; }
};

}  // namespace Game
