/*
 * Opens the wrapper at the first drag movement, with no distance or slot to reach.
 */
#include "game/steps/FriedChiken/OpenWraper.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(OpenWraper)
void OpenWraper::Describe(Engine::TypeBuilder<OpenWraper>& t) {
    t.Field("OpenWraperAnim", &OpenWraper::OpenWraperAnim)
        .Field("isAnimActivated", &OpenWraper::isAnimActivated)
        .Plays(Engine::Gesture::Swing, 0);
}

void OpenWraper::OnDrag() {
    Steps::DisableSelf(*this);
    // Drag calls can repeat within one swing; the flag lets only the first start the animator. It
    // is also a registered field, and a true value set beforehand skips the animation.
    if (isAnimActivated) return;
    OpenWraperAnim->SetEnabled(true);
    isAnimActivated = true;
}

}  // namespace Game
