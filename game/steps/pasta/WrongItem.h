#pragma once
// WrongItem: a wrong item of the serving choice. Pressed, it rises above the others, a broken heart
// plays and it buzzes once; released, it drops back to its drawing order. It never reports.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Game {

class WrongItem : public InputsHandler {
    ENGINE_COMPONENT(WrongItem, InputsHandler)
    static void Describe(Engine::TypeBuilder<WrongItem>& t);

    // The broken-heart effect.
    Engine::Ref<Engine::ParticleSystem> BrokenHeart;
    // Drawing order after the release.
    int SortingOrder = 8;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
