#pragma once
// CloseTheFridgeDoor: the open fridge door. A tap closes it (OnComplete, at once), and half a second
// later the dough-making scene comes back into view. One part.

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Transform;
}

namespace Game {

class CloseTheFridgeDoor : public InputsHandler {
    ENGINE_COMPONENT(CloseTheFridgeDoor, InputsHandler)
    static void Describe(Engine::TypeBuilder<CloseTheFridgeDoor>& t);

    // Raised at once on the tap.
    Engine::EventList OnComplete;
    // The dough-making scene, brought back into view.
    Engine::Ref<Engine::Transform> DoughScene;

    void OnPress() override;

private:
    Engine::Sequence Close();
};

}  // namespace Game
