#pragma once
// OpenOvenDoor: the oven door. Its hints show when it starts; a tap plays the door's sound and reports
// one part. What the open door looks like is the level's: for example the event of the task handler it
// reports through.

#include "game/interaction/InputsHandler.h"

namespace Game {

class OpenOvenDoor : public InputsHandler {
    ENGINE_COMPONENT(OpenOvenDoor, InputsHandler)
    static void Describe(Engine::TypeBuilder<OpenOvenDoor>& t);

    void OnStart() override;
    void OnPress() override;
};

}  // namespace Game
