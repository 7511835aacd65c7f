#pragma once
// Applyvagitables: a bowl of vegetables, tapped: the vegetables pop onto the pizza, with a buzz, and
// one part is reported when they have landed.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {

class Applyvagitables : public InputsHandler {
    ENGINE_COMPONENT(Applyvagitables, InputsHandler)
    static void Describe(Engine::TypeBuilder<Applyvagitables>& t);

    // The vegetables on the pizza, which pop in.
    Engine::Ref<Engine::Transform> VagitablesOnPizza;
    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> toppingBowls;
    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> oven;
    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> tray;
    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> PizzaHolder;

    void OnPress() override;

private:
    Engine::Sequence PopIn();
};

}  // namespace Game
