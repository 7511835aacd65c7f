#pragma once
// KnifCut: the knife over the fried sausage, released anywhere (a tap too): it hides and the cutting
// clip starts. It reports nothing itself (the clip reports). While held it draws above the pan.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
}

namespace Game {

class KnifCut : public InputsHandler {
    ENGINE_COMPONENT(KnifCut, InputsHandler)
    static void Describe(Engine::TypeBuilder<KnifCut>& t);

    Engine::Ref<Engine::Animator> HotDogAnim;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
