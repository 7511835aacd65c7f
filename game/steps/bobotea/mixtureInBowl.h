#pragma once
// mixtureInBowl: mixing in the bowl, which goes on only while the bowl is held (the hold shape): the
// mixing animation and its particles run while held and pause on release; the fill bar follows the
// clip. The clip's end calls OnComplete; the release after that gives the bowl its mixed sprite, slides
// the beater out and reports one part. The hints stay hidden after an early release.

#include "engine/core/Ref.h"
#include "game/steps/generic/HoldStep.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class mixtureInBowl : public HoldStep {
    ENGINE_COMPONENT(mixtureInBowl, HoldStep)
    static void Describe(Engine::TypeBuilder<mixtureInBowl>& t);

    // Mixing particles, shown while held.
    Engine::Ref<Engine::SceneObject> Particles;

protected:
    void OnHoldBegin() override;
    void OnHoldEnd() override;
    bool ShowsHintsAfterEarlyRelease() const override { return false; }
};

}  // namespace Game
