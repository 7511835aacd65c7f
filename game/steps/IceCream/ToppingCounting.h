#pragma once
// ToppingCounting: counts the toppings put on from one tray. Each call of ShowtoppingCount is one
// topping; the call after TotalCount more hides the counter card and, two seconds later, slides the tray
// away and brings the next one. The counter then starts again at 0, for the next tray.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class ToppingCounting : public Engine::Component {
    ENGINE_COMPONENT(ToppingCounting, Engine::Component)
    static void Describe(Engine::TypeBuilder<ToppingCounting>& t);

    int Count = 0;
    int TotalCount = 2;
    // The tray in use, and the next one.
    Engine::Ref<Engine::Transform> thistoppingObject;
    Engine::Ref<Engine::Transform> NextToppingObj;
    // The group that goes when the tray is done.
    Engine::Ref<Engine::SceneObject> MainObj;
    // The counter card.
    Engine::Ref<Engine::SceneObject> card;
    // Not read.
    bool isLastTopping = false;

    void ShowtoppingCount();
    void ShowCompletion();
};

}  // namespace Game
