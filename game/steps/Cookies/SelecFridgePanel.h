#pragma once
// SelecFridgePanel: the closed fridge. A press moves the dough-making scene out of view (the fridge's
// inside shows), plays the button sound and raises OnComplete; OnComplete is raised for the first
// press only, so a report bound to it comes in once however often the fridge is tapped.

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Game {

class SelecFridgePanel : public Engine::Component {
    ENGINE_COMPONENT(SelecFridgePanel, Engine::Component)
    static void Describe(Engine::TypeBuilder<SelecFridgePanel>& t);

    Engine::EventList OnComplete;
    // The dough-making scene, moved out of view.
    Engine::Ref<Engine::Transform> DoughMakingScen;
    // Progress: OnComplete has been raised.
    bool isOpened = false;

    void OnPress() override;
};

}  // namespace Game
