#pragma once
// PutBowlInSink: the bowl of rice dropped into the sink: the bowl as placed shows and one part is
// reported (what happens to the dragged bowl is the template's: it hides through its handler).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PutBowlInSink : public InputsHandler {
    ENGINE_COMPONENT(PutBowlInSink, InputsHandler)
    static void Describe(Engine::TypeBuilder<PutBowlInSink>& t);

    Engine::Ref<Engine::SceneObject> BowlInSink;

    void OnRelease() override;
};

}  // namespace Game
