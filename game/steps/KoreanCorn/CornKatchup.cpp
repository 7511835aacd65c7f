/*
 * Swaps the released bottle for a clip object: input goes off first, then the bottle's image, and
 * last AnimObj is activated, with no part reported here.
 */
#include "game/steps/KoreanCorn/CornKatchup.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(CornKatchup)
void CornKatchup::Describe(Engine::TypeBuilder<CornKatchup>& t) {
    t.Field("AnimObj", &CornKatchup::AnimObj).Plays(Engine::Gesture::Release, 0);
}

void CornKatchup::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    AnimObj->SetActive(true);
}

}  // namespace Game
