/*
 * Switches a held tool's effects on and off and ends the step when the rubbed surface reports
 * itself done. A press switches them on, a drag copies the surface's answer into isSurfaceDone,
 * and a release switches them off, then finishes or shows the hints. The base handler runs first
 * in all three.
 */
#include "game/surfaces/SurfaceStep.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
Steps::SurfaceToolOptions SurfaceStepTool(const SurfaceStep& step) {
    Steps::SurfaceToolOptions o;
    o.effect = step.toolEffect;
    o.animator = step.toolAnimator;
    // A quiet tool leaves the sound and vibration options at their defaults.
    if (step.isNoisy) {
        o.loopSound = step.EffectSound;
        o.vibrate = true;
    }
    return o;
}
}  // namespace

ENGINE_REGISTER(SurfaceStep)
void SurfaceStep::Describe(Engine::TypeBuilder<SurfaceStep>& t) {
    t.Field("surface", &SurfaceStep::surface)
        .Field("toolEffect", &SurfaceStep::toolEffect)
        .Field("toolAnimator", &SurfaceStep::toolAnimator)
        .Field("isNoisy", &SurfaceStep::isNoisy)
        .Field("BackValue", &SurfaceStep::BackValue, "local X the tool slides out to")
        .Field("isSurfaceDone", &SurfaceStep::isSurfaceDone)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("surface")
        .DoneWhen("isSurfaceDone");
}

void SurfaceStep::OnPress() {
    InputsHandler::OnPress();
    Steps::SurfaceToolOn(*this, SurfaceStepTool(*this));
}

void SurfaceStep::OnDrag() {
    InputsHandler::OnDrag();
    isSurfaceDone = surface->IsTaskComplete();
}

void SurfaceStep::OnRelease() {
    InputsHandler::OnRelease();
    Steps::SurfaceToolOff(*this, SurfaceStepTool(*this));
    // Asked again, because a release may come without a drag after the surface's last change.
    isSurfaceDone = surface->IsTaskComplete();
    if (!Steps::FinishSurface(*this, isSurfaceDone, BackValue)) ShowHints();
}

}  // namespace Game
