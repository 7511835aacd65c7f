/*
 * Switches the torch's effects on at press and off at release, and leaves it to FinishSurface to
 * act on the completion flag.
 */
#include "game/steps/FriedChiken/GunFire.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"
#include "game/surfaces/MakeAbleSprite.h"

namespace Game {

ENGINE_REGISTER(GunFire)
void GunFire::Describe(Engine::TypeBuilder<GunFire>& t) {
    t.Field("Fire", &GunFire::Fire)
        .Field("makeAble", &GunFire::makeAble)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

namespace {
// Press and release both build their options here, so what is switched on and what is switched off
// stay the same set; add a new effect here, not in one handler.
Steps::SurfaceToolOptions TorchTool(const GunFire& torch) {
    Steps::SurfaceToolOptions o;
    o.effect = torch.Fire;
    o.loopSound = torch.EffectSound;
    o.vibrate = true;
    return o;
}
}  // namespace

void GunFire::OnPress() {
    InputsHandler::OnPress();
    Steps::SurfaceToolOn(*this, TorchTool(*this));
}

void GunFire::OnRelease() {
    InputsHandler::OnRelease();
    Steps::SurfaceToolOff(*this, TorchTool(*this));
    // Called on unfinished releases too, with the flag telling the two cases apart.
    Steps::FinishSurface(*this, makeAble->isTaskComplete);
}

}  // namespace Game
