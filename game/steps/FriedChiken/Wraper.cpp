/*
 * Counts presses and uses the count as the index of the picture to show, until it runs past the
 * list.
 */
#include "game/steps/FriedChiken/Wraper.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Wraper)
void Wraper::Describe(Engine::TypeBuilder<Wraper>& t) {
    t.Field("WraperShapes", &Wraper::WraperShapes)
        .Field("WaperObj", &Wraper::WaperObj)
        .Field("count", &Wraper::count)
        .Plays(Engine::Gesture::Tap, 1);
}

void Wraper::OnPress() {
    InputsHandler::OnPress();
    ++count;
    // With 3 pictures, presses 1 and 2 show pictures 1 and 2; press 3 makes count 3, which is no
    // index. An empty list ends on the first press.
    if (static_cast<size_t>(count) < WraperShapes.size()) {
        WaperObj->sprite = WraperShapes[static_cast<size_t>(count)];
        return;
    }
    Steps::DisableSelf(*this);
    Steps::Report(*this);
}

}  // namespace Game
