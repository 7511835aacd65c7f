#pragma once
// FlourBoxCap: the lid of the flour box. Released (a plain tap does it too), the lid lifts, slides off to
// the left and vanishes; the spoon appears in the box, dips and comes up full of flour. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class FlourBoxCap : public InputsHandler {
    ENGINE_COMPONENT(FlourBoxCap, InputsHandler)
    static void Describe(Engine::TypeBuilder<FlourBoxCap>& t);

    // The flour spoon, shown once the lid is off.
    Engine::Ref<Engine::SceneObject> spoon;
    // The flour on the spoon; transparent until the spoon has dipped.
    Engine::Ref<Engine::SpriteRenderer> FlourOnSpoon;

    void OnRelease() override;

private:
    Engine::Sequence OpenBox();
};

}  // namespace Game
