#pragma once
// MixingCookiesDough: the dough mixer, a hold step that waits for its ingredients: until SetPlayAble
// has been called a press does nothing at all, and neither does the release that ends it. Then it
// mixes while held (the mixing clip, the machine's shaking, the fill bar), pauses on release, and the
// release after the clip's end gives it its finished sprite, slides the beater out and reports one part.

#include "engine/core/Ref.h"
#include "game/steps/generic/HoldStep.h"

namespace Engine {
class Animator;
}

namespace Game {

class MixingCookiesDough : public HoldStep {
    ENGINE_COMPONENT(MixingCookiesDough, HoldStep)
    static void Describe(Engine::TypeBuilder<MixingCookiesDough>& t);

    // Presses are ignored until SetPlayAble.
    bool isPlayAble = false;
    // The machine's shaking, on while held.
    Engine::Ref<Engine::Animator> MachineEffect;

    void OnPress() override;
    void OnRelease() override;
    void SetPlayAble();

protected:
    void OnHoldBegin() override;
    void OnHoldEnd() override;
    bool ShowsHintsAfterEarlyRelease() const override { return false; }

private:
    // The press that began the current touch was taken (the mixer was playable then).
    bool pressTaken_ = false;
};

}  // namespace Game
