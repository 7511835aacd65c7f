#pragma once
// KnifToCutVagitable: a knife tap that cuts the whole vegetable at once: the uncut vegetable and the
// knife vanish, showing the cut pieces beneath. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class KnifToCutVagitable : public InputsHandler {
    ENGINE_COMPONENT(KnifToCutVagitable, InputsHandler)
    static void Describe(Engine::TypeBuilder<KnifToCutVagitable>& t);

    // The uncut vegetable, hidden by the tap.
    Engine::Ref<Engine::SceneObject> simpleVagitable;

    void OnPress() override;
};

}  // namespace Game
