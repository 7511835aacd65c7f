#pragma once
// DigIt: the shovel. Held, it tilts into the soil; released anywhere, it disappears into its digging
// clip (which reports the part).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class DigIt : public InputsHandler {
    ENGINE_COMPONENT(DigIt, InputsHandler)
    static void Describe(Engine::TypeBuilder<DigIt>& t);

    // The digging clip's object, shown on release.
    Engine::Ref<Engine::SceneObject> DigAnim;

    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
