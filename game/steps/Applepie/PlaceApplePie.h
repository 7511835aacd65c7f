#pragma once
// PlaceApplePie: the baked pie in its bowl. A tap lifts the pie out, drops the bowl away, carries the pie
// onto the plate and lays fork and knife beside it. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class PlaceApplePie : public InputsHandler {
    ENGINE_COMPONENT(PlaceApplePie, InputsHandler)
    static void Describe(Engine::TypeBuilder<PlaceApplePie>& t);

    // The pie in its baking bowl.
    Engine::Ref<Engine::Transform> ApplePieInBowl;
    // The pie on the plate, hidden at first.
    Engine::Ref<Engine::Transform> ApplePieInPlate;
    // The two layers of the bowl.
    Engine::Ref<Engine::SpriteRenderer> BowlBack;
    Engine::Ref<Engine::SpriteRenderer> BowlFront;
    // Cutlery shown at the end.
    Engine::Ref<Engine::SceneObject> Fork;
    Engine::Ref<Engine::SceneObject> Knif;

    void OnPress() override;

private:
    Engine::Sequence Serve();
};

}  // namespace Game
