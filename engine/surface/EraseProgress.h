#pragma once
// EraseProgress: the progress tracker of a scratch surface: OnProgress raises the erased share of the
// surface (0 nothing erased, 1 all erased) each time it changes.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {

class ScratchSurface;

class EraseProgress : public Component {
    ENGINE_COMPONENT(EraseProgress, Component)
    static void Describe(TypeBuilder<EraseProgress>& t);

    // The surface tracked; the one on the tracker's own object when left empty.
    Ref<ScratchSurface> surface;

    EraseProgress() = default;
    EraseProgress(const EraseProgress& o) : Component(o), surface(o.surface) {}

    Event<float> OnProgress;
    float GetProgress() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    int subscription_ = 0;
};

}  // namespace Engine
