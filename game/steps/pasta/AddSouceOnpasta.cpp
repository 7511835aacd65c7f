/*
 * The release turns input off, hides the jug's image, starts shrinking the jug and activates the
 * clip's object in the same call, without waiting for the shrinking to end.
 */
#include "game/steps/pasta/AddSouceOnpasta.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddSouceOnpasta)
void AddSouceOnpasta::Describe(Engine::TypeBuilder<AddSouceOnpasta>& t) {
    t.Field("SouceAnim", &AddSouceOnpasta::SouceAnim).Plays(Engine::Gesture::Release, 0).Target("SouceAnim");
}

void AddSouceOnpasta::OnRelease() {
    InputsHandler::OnRelease();
    Steps::DisableSelf(*this);
    HideImage();
    Steps::HideByScale(GetTransform());
    SouceAnim->SetActive(true);
}

}  // namespace Game
