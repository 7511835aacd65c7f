#pragma once
// Meat: one piece of meat on the tray beside the grinder; the pieces form a group. A tap drops the piece
// into the grinder (it hops in there). When every piece is in, the last one shows the hand marker, makes
// the lid tappable again and reports the group's one part, whatever the order.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class BoxCollider2D;
class SceneObject;
}  // namespace Engine

namespace Game {

class Meat : public InputsHandler {
    ENGINE_COMPONENT(Meat, InputsHandler)
    static void Describe(Engine::TypeBuilder<Meat>& t);

    // The piece inside the grinder.
    Engine::Ref<Engine::SceneObject> Active_Meat;
    Engine::Ref<Engine::SceneObject> Meat_Indi;
    // This piece is in.
    bool isAllMeatPlaced = false;
    // Every piece, this one included.
    std::vector<Engine::Ref<Meat>> allmeat;
    // Shown after the last piece.
    Engine::Ref<Engine::SceneObject> handIndicator;
    // The lid's collider, enabled after the last piece.
    Engine::Ref<Engine::BoxCollider2D> cap;
    // Only a piece with this set sends the task event when it is activated.
    bool isFirstMeat = true;

    void OnStart() override;
    void OnPress() override;

private:
    void PlayoutPut();
    // The activation's task event, for the first piece only.
    void ShowFirstMeatEvent();
};

}  // namespace Game
