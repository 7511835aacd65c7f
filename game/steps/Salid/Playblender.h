#pragma once
// Playblender: the blender's button. A tap runs the blender to the end of its clip whatever the finger
// does (sound, buzz, the fill bar following the clip); the clip's end calls OnComplete, which stops
// them, reports one part and switches the blender off for good.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class UiImage;
}  // namespace Engine

namespace Game {

class Playblender : public InputsHandler {
    ENGINE_COMPONENT(Playblender, InputsHandler)
    static void Describe(Engine::TypeBuilder<Playblender>& t);

    Engine::Ref<Engine::Animator> AnimationEffect;
    Engine::Ref<Engine::UiImage> fillbar;
    bool isAnimationComplet = false;
    bool isHolding = false;

    void OnStart() override;
    void OnPress() override;
    void OnUpdate() override;
    void OnComplete();
};

}  // namespace Game
