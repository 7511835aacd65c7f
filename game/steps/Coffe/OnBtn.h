#pragma once
// OnBtn: the stove knob, switched on with a tap: the flame lights, the pan shows, the knob shows its
// on picture and the stove's sound plays (with sound on). One part. Released, the knob turns back
// upright.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class OnBtn : public InputsHandler {
    ENGINE_COMPONENT(OnBtn, InputsHandler)
    static void Describe(Engine::TypeBuilder<OnBtn>& t);

    // The pan, shown.
    Engine::Ref<Engine::SceneObject> Pan;
    // The flame.
    Engine::Ref<Engine::SpriteRenderer> Flam;
    // The knob's switched-on picture.
    Engine::Ref<Engine::SceneObject> OnBtnImage;
    // The stove's sound: an object whose audio source plays when it is shown.
    Engine::Ref<Engine::SceneObject> stoveSound;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
