#pragma once
// PutRiceInOvenBowl: the washed rice, dragged into the cooker's bowl. It has only the shared handling:
// the drop shows the slot's object, whose clip does the rest (it reports and hides the rice).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PutRiceInOvenBowl : public InputsHandler {
    ENGINE_COMPONENT(PutRiceInOvenBowl, InputsHandler)
    static void Describe(Engine::TypeBuilder<PutRiceInOvenBowl>& t);

    // Not read.
    Engine::Ref<Engine::SceneObject> anim;
};

}  // namespace Game
