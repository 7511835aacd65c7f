/*
 * Finishes the whole cut inside one press: nothing is tweened or awaited, so the part is reported
 * without waiting for the cutting sound to end.
 */
#include "game/steps/HotPot/KnifToCutVagitable.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(KnifToCutVagitable)
void KnifToCutVagitable::Describe(Engine::TypeBuilder<KnifToCutVagitable>& t) {
    t.Field("simpleVagitable", &KnifToCutVagitable::simpleVagitable).Plays(Engine::Gesture::Tap, 1);
}

void KnifToCutVagitable::OnPress() {
    InputsHandler::OnPress();
    // Closed before the report, so that one knife counts as one part.
    Steps::DisableSelf(*this);
    simpleVagitable->SetActive(false);
    HideImage();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    Steps::Report(*this);
}

}  // namespace Game
