#include "game/steps/noodles/BreakTheEgg.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(BreakTheEgg)
void BreakTheEgg::Describe(Engine::TypeBuilder<BreakTheEgg>& t) {
    t.Field("count", &BreakTheEgg::count)
        .Field("EggBrokenShape", &BreakTheEgg::EggBrokenShape)
        .Field("Egg", &BreakTheEgg::Egg)
        .Plays(Engine::Gesture::Tap, 1)
        .MinLength("EggBrokenShape", kCracks + 1)
        .ResetsToLocalOrigin();
}

void BreakTheEgg::OnPress() {
    InputsHandler::OnPress();
    ++count;
    if (count > kCracks) {
        Steps::DisableSelf(*this);
        Steps::Report(*this);
        return;
    }
    Steps::DisableSelf(*this);
    // An egg drawn with fewer crack shapes keeps its last one and still cracks to the end.
    if (static_cast<size_t>(count) < EggBrokenShape.size())
        Egg->sprite = EggBrokenShape[static_cast<size_t>(count)];
    ShowHintAnim();
    StartSequence(Shake());
    Vibration().playVibration();
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
}

Engine::Sequence BreakTheEgg::Shake() {
    co_await Engine::WaitTween(Engine::Tween::ShakePosition(Egg->GetTransform(), 0.5f, {0.1f, 0.1f, 0}, 5, 30,
                                                            false, true, Engine::ShakeRandomness::Full));
    Steps::EnableSelf(*this);
    // The script's own object goes back to where the template put it: the shaken egg is a child.
    GetTransform().SetLocalPosition(Engine::Vector3{0, 0, 0});
}

}  // namespace Game
