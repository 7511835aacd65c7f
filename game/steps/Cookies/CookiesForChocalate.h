#pragma once
// CookiesForChocalate: one cookie of a group put on the chocolate. Released (anywhere; a plain tap
// does it too), it switches the other cookies (Hides) off, goes onto its place, clinks, vanishes and
// shows there. checkAllAppled shows the final effect once every cookie is on. It reports nothing
// itself; the level reports the parts and switches the other cookies on again (ActivateAll), for
// example from the placed cookie's animation. A cookie already on the chocolate ignores further
// touches.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CookiesForChocalate : public InputsHandler {
    ENGINE_COMPONENT(CookiesForChocalate, InputsHandler)
    static void Describe(Engine::TypeBuilder<CookiesForChocalate>& t);

    // The cookie on the chocolate, shown.
    Engine::Ref<Engine::SceneObject> Targetbase;
    // Progress.
    bool isAdded = false;
    // Every cookie of the group, this one included.
    std::vector<Engine::Ref<CookiesForChocalate>> cookies;
    // Shown when every cookie is on.
    Engine::Ref<Engine::SceneObject> LastEffect;

    void OnRelease() override;
    void checkAllAppled();

private:
    Engine::Sequence PutOn();
};

}  // namespace Game
