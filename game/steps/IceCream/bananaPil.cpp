#include "game/steps/IceCream/bananaPil.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(bananaPil)
void bananaPil::Describe(Engine::TypeBuilder<bananaPil>& t) {
    t.Field("count", &bananaPil::count)
        .Field("BananaShapes", &bananaPil::BananaShapes)
        .Plays(Engine::Gesture::Tap, 1)
        .MinLength("BananaShapes", 2);
}

void bananaPil::OnPress() {
    InputsHandler::OnPress();
    HideHints();
    if (count > 0) {
        // Peeled: this tap reports, and the banana is done with. Left pressable it would report a part
        // on every further tap and could end the step without its other tasks.
        Steps::DisableSelf(*this);
        Steps::Report(*this);
        return;
    }
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    BananaShapes.at(static_cast<size_t>(count))->SetActive(false);
    ++count;
    BananaShapes.at(static_cast<size_t>(count))->SetActive(true);
}

}  // namespace Game
