/*
 * Pairs the press and the release of a rubbing tool, with the caller deciding whether the surface
 * is done.
 */
#include "game/steps/toolkit/Scrubbing.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "game/interaction/BaseInputHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game::Steps {

void ScrubStart(BaseInputHandler& tool, Engine::Animator& clip) {
    clip.SetEnabled(true);
    Engine::Tween::LocalRotate(tool.GetTransform(), -90, 0.2f);
}

void ScrubEnd(BaseInputHandler& tool, Engine::Animator& clip, bool surfaceDone) {
    clip.SetEnabled(false);
    Engine::Tween::LocalRotate(tool.GetTransform(), 0, 0.2f);
    // An unfinished surface stops here with the tool still enabled, so a new press can go on
    // scrubbing.
    if (!surfaceDone) return;
    DisableSelf(tool);
    tool.HideImage();
    Report(tool);
}

}  // namespace Game::Steps
