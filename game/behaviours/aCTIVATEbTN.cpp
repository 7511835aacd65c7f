/*
 * Schedules one call at start that enables the image and the button on its own object. Nothing
 * here disables them first, so both must begin disabled for the delay to show.
 */
#include "game/behaviours/aCTIVATEbTN.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"

namespace Game {

ENGINE_REGISTER(aCTIVATEbTN)
void aCTIVATEbTN::Describe(Engine::TypeBuilder<aCTIVATEbTN>& t) {
    t.Method("IncressTheSize", &aCTIVATEbTN::IncressTheSize);
}

void aCTIVATEbTN::OnStart() {
    Invoke("IncressTheSize", 2);
}

void aCTIVATEbTN::IncressTheSize() {
    Engine::Require(Owner().GetComponent<Engine::UiImage>()).SetEnabled(true);
    Engine::Require(Owner().GetComponent<Engine::UiButton>()).SetEnabled(true);
}

}  // namespace Game
