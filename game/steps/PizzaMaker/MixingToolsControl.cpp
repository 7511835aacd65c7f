/*
 * Hides the released ingredient and plays its pouring as a timed sequence, with the report at the
 * end. The handler is switched off before the sequence starts, so a second release cannot pour
 * again over the first.
 */
#include "game/steps/PizzaMaker/MixingToolsControl.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(MixingToolsControl)
void MixingToolsControl::Describe(Engine::TypeBuilder<MixingToolsControl>& t) {
    t.Field("BowlImage", &MixingToolsControl::BowlImage)
        .Field("ObjAnimated", &MixingToolsControl::ObjAnimated)
        .Field("Particles", &MixingToolsControl::Particles)
        .Field("simpleImage", &MixingToolsControl::simpleImage)
        .Field("isToAnimate", &MixingToolsControl::isToAnimate)
        .Plays(Engine::Gesture::Release, 1)
        .Target("BowlImage");
}

void MixingToolsControl::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideHints();
    StartSequence(PourIn());
}

Engine::Sequence MixingToolsControl::PourIn() {
    HideImage();
    ObjAnimated->SetActive(true);
    co_await Engine::Wait(0.2f);
    Audio().PlayLoopingSound(EffectSound, 1);
    // The growth is not awaited. It begins at 0.2 + 0.8 = 1 s after the release and lasts 2.5 s,
    // to 3.5 s; the clip goes at 3.2 s and the last wait also ends at 3.5 s, so the report comes
    // as the mixture reaches full size.
    Engine::Tween::Scale(BowlImage->GetTransform(), 1, 2.5f).SetDelay(0.8f);
    co_await Engine::Wait(3);
    Particles->SetActive(false);
    // Ends the looping sound started above, which would otherwise go on after the pour.
    Audio().StopSound(AudioType::Loop);
    ObjAnimated->SetActive(false);
    co_await Engine::Wait(0.3f);
    Steps::Report(*this);
}

}  // namespace Game
