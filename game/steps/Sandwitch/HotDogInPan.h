#pragma once
// HotDogInPan: the sausage dropped into the pan: it hides, the sausage in the pan shows, the oil fades
// and the frying bar fills over 2.5 s. It reports nothing itself (the sausage's clip in the pan reports
// and calls HideFillBar).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class UiImage;
}  // namespace Engine

namespace Game {

class HotDogInPan : public InputsHandler {
    ENGINE_COMPONENT(HotDogInPan, InputsHandler)
    static void Describe(Engine::TypeBuilder<HotDogInPan>& t);

    Engine::Ref<Engine::SceneObject> HotDogPan;
    Engine::Ref<Engine::SceneObject> FillBarObj;
    Engine::Ref<Engine::SpriteRenderer> oil;
    Engine::Ref<Engine::UiImage> fillbar;

    void OnRelease() override;

    void HideFillBar();
};

}  // namespace Game
