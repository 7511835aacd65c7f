#pragma once
// collectingBasket: the basket of picked fruit. A tap sends it jumping into the character's hand; it
// lands with stars, the character smiles, and a second later one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class collectingBasket : public InputsHandler {
    ENGINE_COMPONENT(collectingBasket, InputsHandler)
    static void Describe(Engine::TypeBuilder<collectingBasket>& t);

    // The character's face, and its happy look.
    Engine::Ref<Engine::SpriteRenderer> face;
    const Engine::Sprite* happyFace = nullptr;
    // The jump's target, and the basket shown in the hand.
    Engine::Ref<Engine::Transform> basketInHand;

    void OnPress() override;

private:
    Engine::Sequence GiveBasket();
};

}  // namespace Game
