#pragma once
// CollectLobster: one lobster of a pool, caught with the net. A tap on a lobster still in the water
// starts the net's catch (the net animator's bool named AnimName) and switches every lobster of the pool
// off, so only one is caught at a time; half a second later it shows in the net, and at 1.3 s one part
// is reported, the net goes back and the pool can be tapped again. ShowHappyChr makes the character
// happy once the whole pool is caught; Colliders switches the pool's colliders.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class CollectLobster : public InputsHandler {
    ENGINE_COMPONENT(CollectLobster, InputsHandler)
    static void Describe(Engine::TypeBuilder<CollectLobster>& t);

    // The name of a bool parameter of CollectEffect.
    std::string AnimName;
    // Every lobster of the pool, this one included.
    std::vector<Engine::Ref<CollectLobster>> collectLobsters;
    bool isCollected = false;
    // The net's catch clip.
    Engine::Ref<Engine::Animator> CollectEffect;
    // The lobster in the net and in the water.
    Engine::Ref<Engine::SpriteRenderer> lobsterInNet;
    Engine::Ref<Engine::SpriteRenderer> lobsterInWater;
    // The character, with the bool parameter "isHappy".
    Engine::Ref<Engine::Animator> CharAnim;

    void OnPress() override;
    void ShowLobster();
    void SetFalseAnimation();
    void ShowHappyChr();
    void Colliders(bool value);
};

}  // namespace Game
