#pragma once
// salt: a seasoning bottle, dragged over the mixing bowl. There it vanishes, the shaking bottle plays and
// the seasoning lands in the bowl; after 2.5 s the next item becomes tappable with its marker, and one
// part is reported. The seasonings are counted in pairs across every bottle of the class: the second
// of a pair shows the onion bowl. The count lives as long as the program (a level left after one
// seasoning shows the onion bowl after the first seasoning of the next play).

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class salt : public InputsHandler {
    ENGINE_COMPONENT(salt, InputsHandler)
    static void Describe(Engine::TypeBuilder<salt>& t);

    // The shaking bottle and the seasoning in the bowl.
    Engine::Ref<Engine::SceneObject> Active_Anim;
    Engine::Ref<Engine::SceneObject> Active_Item;
    Engine::Ref<Engine::SceneObject> Current_Indication;
    // The next item (with a box collider) and its marker.
    Engine::Ref<Engine::SceneObject> Next_item_BoxCollider;
    Engine::Ref<Engine::SceneObject> Next_Indication;
    // Shown after the second seasoning.
    Engine::Ref<Engine::SceneObject> Onion_Bowl;
    // Only a bottle with this set sends the task event.
    bool isFirsttime = false;

    // Seasonings done in the current pair, shared by every bottle.
    static int count;

    void OnDrag() override;

private:
    Engine::Sequence Season();
};

}  // namespace Game
