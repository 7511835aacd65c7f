#pragma once
// ApplyStrip: the pastry strip laid over the pie. Its hints show when it starts; a tap hides the strip
// and shows the animated one. It reports nothing itself: the level reports the part, for example from
// the end of the animated strip's clip.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ApplyStrip : public InputsHandler {
    ENGINE_COMPONENT(ApplyStrip, InputsHandler)
    static void Describe(Engine::TypeBuilder<ApplyStrip>& t);

    // The animated strip, shown on press.
    Engine::Ref<Engine::SceneObject> StripAnimated;

    void OnStart() override;
    void OnPress() override;
};

}  // namespace Game
