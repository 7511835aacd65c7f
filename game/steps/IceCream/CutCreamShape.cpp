#include "game/steps/IceCream/CutCreamShape.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CutCreamShape)
void CutCreamShape::Describe(Engine::TypeBuilder<CutCreamShape>& t) {
    t.Field("count", &CutCreamShape::count)
        .Field("Cuts", &CutCreamShape::Cuts)
        .Plays(Engine::Gesture::Release, 1);
}

void CutCreamShape::OnRelease() {
    InputsHandler::OnRelease();
    if (static_cast<size_t>(count) >= Cuts.size()) {
        // Every cut made: this release reports, once. Left switched on, each further release would
        // report another part.
        Steps::DisableSelf(*this);
        Steps::Report(*this);
        return;
    }
    Cuts[static_cast<size_t>(count)]->SetEnabled(true);
    Steps::DisableSelf(*this);
    HideImage();
    ++count;
}

}  // namespace Game
