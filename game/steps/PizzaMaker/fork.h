#pragma once
// fork: the fork rubbed over the dough to prick holes in it (a paint surface). Held it shows its
// picking shape and buzzes; released it shows its resting shape, and once the surface is done it
// reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"
#include "game/surfaces/MakeAbleSprite.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game {

class fork : public InputsHandler {
    ENGINE_COMPONENT(fork, InputsHandler)
    static void Describe(Engine::TypeBuilder<fork>& t);

    // The holes being pricked.
    Engine::Ref<MakeAbleSprite> makeAble;
    const Engine::Sprite* pickShape = nullptr;
    const Engine::Sprite* DropShape = nullptr;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
