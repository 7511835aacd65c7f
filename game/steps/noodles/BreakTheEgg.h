#pragma once
// BreakTheEgg: an egg cracked by tapping it. Taps one to four each crack it further (its next shape, a
// shake, a buzz and the crack sound; taps during the shake go nowhere); the fifth tap reports the part.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class BreakTheEgg : public InputsHandler {
    ENGINE_COMPONENT(BreakTheEgg, InputsHandler)
    static void Describe(Engine::TypeBuilder<BreakTheEgg>& t);

    // Cracks before the tap that reports.
    static constexpr int kCracks = 4;

    // Taps so far.
    int count = 0;
    // The egg's shape per crack; entry 0 is the whole egg.
    std::vector<const Engine::Sprite*> EggBrokenShape;
    // The egg being cracked.
    Engine::Ref<Engine::SpriteRenderer> Egg;

    void OnPress() override;

private:
    Engine::Sequence Shake();
};

}  // namespace Game
