#pragma once
// ShowInPlaceStep: a tap step that puts another picture in its place: the tap shows `sideCap` (a lid
// set aside, a bowl placed), hides its own sprite, disables itself and reports one part. Dish scripts
// of this shape derive from it under their own names.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ShowInPlaceStep : public InputsHandler {
    ENGINE_COMPONENT(ShowInPlaceStep, InputsHandler)
    static void Describe(Engine::TypeBuilder<ShowInPlaceStep>& t);

    // The part shown in its place.
    Engine::Ref<Engine::SceneObject> sideCap;

    void OnPress() override;
};

}  // namespace Game
