#pragma once
// OilBotal: the oil bottle, used once per patty. Dragged over the pan it vanishes, the pouring bottle
// plays and the oil spreads in the pan; then the next raw patty on the tray becomes draggable and one
// part is reported. The pours are counted across every bottle of the class, three to a cycle; the bottle
// stays hidden until the fried patty on the plate brings it back.
//
// One pour per press: the bottle becomes draggable again while the same press may still be held over the
// pan, and that press must not pour a second time. The count belongs to one play of the level: a level
// left in the middle of a cycle starts the next play from the first tray patty.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class OilBotal : public InputsHandler {
    ENGINE_COMPONENT(OilBotal, InputsHandler)
    static void Describe(Engine::TypeBuilder<OilBotal>& t);

    // Pours in a cycle; the tray holds one patty per pour.
    static constexpr int kPoursPerCycle = 3;

    // The pouring animation (an object with an animator).
    Engine::Ref<Engine::SceneObject> Active_Anim;
    // The oil in the pan.
    Engine::Ref<Engine::SceneObject> Active_Item;
    Engine::Ref<Engine::SceneObject> Current_Indication;
    Engine::Ref<Engine::SceneObject> Next_Indication;
    // The raw patties on the tray, in order (each a box collider and a step script).
    std::vector<Engine::Ref<Engine::SceneObject>> Trey_Petty;

    // Pours done in the current cycle, shared by every bottle.
    static int count;
    // The count as this play of the level sees it (0 in a new play).
    static int CurrentCount();

    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

private:
    Engine::Sequence PourOil();
    bool pouredThisPress_ = false;
};

}  // namespace Game
