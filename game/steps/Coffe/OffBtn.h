#pragma once
// OffBtn: the stove knob, switched off with a tap: the flame goes out, the knob shows its picture and
// the stove's sound stops. One part. Released, the knob turns back upright.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class OffBtn : public InputsHandler {
    ENGINE_COMPONENT(OffBtn, InputsHandler)
    static void Describe(Engine::TypeBuilder<OffBtn>& t);

    Engine::Ref<Engine::SpriteRenderer> Flam;
    Engine::Ref<Engine::SceneObject> OnBtnImage;
    Engine::Ref<Engine::SceneObject> stoveSound;

    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
