/*
 * Schedules ActivationFunc by name, one second ahead, on each enable. Nothing here hides the grid
 * again, so it has to start hidden for the delay to show.
 */
#include "game/behaviours/ToppingGrid.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(ToppingGrid)
void ToppingGrid::Describe(Engine::TypeBuilder<ToppingGrid>& t) {
    t.Field("ActiveGrid", &ToppingGrid::ActiveGrid).Method("ActivationFunc", &ToppingGrid::ActivationFunc);
}

void ToppingGrid::OnEnable() {
    Invoke("ActivationFunc", 1);
}

void ToppingGrid::ActivationFunc() {
    ActiveGrid->SetActive(true);
}

}  // namespace Game
