#pragma once
// AddingSoupInBowl: the ladle, tapped once per ladleful. Each tap plays the ladle's clip from its start;
// 1.1 s later one more level of soup shows in the bowl. The third ladleful reports the part; until
// then the ladle takes the next tap (presses during a ladleful go nowhere: its collider is off).

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class AddingSoupInBowl : public InputsHandler {
    ENGINE_COMPONENT(AddingSoupInBowl, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddingSoupInBowl>& t);

    // Ladlefuls that make the part.
    static constexpr int kLadlefuls = 3;

    // The soup levels in the bowl, one per ladleful (renderers off at first).
    std::vector<Engine::Ref<Engine::SpriteRenderer>> SoupInBowl;
    // The ladle's clip.
    Engine::Ref<Engine::Animator> SponeAnim;
    // Ladlefuls poured so far.
    int cout = 0;

    void OnPress() override;
    // One ladleful has reached the bowl (called by name after each tap).
    void ShowSoupInBowl();
};

}  // namespace Game
