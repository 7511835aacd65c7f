#pragma once
// OpenRefrigerator: the refrigerator, tapped: its sound plays and one part is reported (the template
// shows it open). Its collider goes off at the report, so a later tap reports nothing more.

#include "game/interaction/InputsHandler.h"

namespace Game {

class OpenRefrigerator : public InputsHandler {
    ENGINE_COMPONENT(OpenRefrigerator, InputsHandler)
    static void Describe(Engine::TypeBuilder<OpenRefrigerator>& t);

    void OnPress() override;
};

}  // namespace Game
