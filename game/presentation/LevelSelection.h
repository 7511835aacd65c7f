#pragma once
// LevelSelection: the level cards; a card's button starts its level.

#include "engine/core/Component.h"

namespace Game {

class LevelSelection : public Engine::Component {
    ENGINE_COMPONENT(LevelSelection, Engine::Component)
    static void Describe(Engine::TypeBuilder<LevelSelection>& t);

    // A card's button: plays that level.
    void levelSelectionFunc(int level);
};

}  // namespace Game
