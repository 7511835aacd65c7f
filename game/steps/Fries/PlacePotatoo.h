#pragma once
// PlacePotatoo: one potato of a group put into the water. It activates itself at start; a release
// anywhere (a plain tap too) puts it there: it vanishes, its picture in the water shows, with a sound and
// a buzz. The one that leaves no potato of the group still draggable reports the group's one part.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Game {

class PlacePotatoo : public InputsHandler {
    ENGINE_COMPONENT(PlacePotatoo, InputsHandler)
    static void Describe(Engine::TypeBuilder<PlacePotatoo>& t);

    // Every potato of the group, this one included.
    std::vector<Engine::Ref<PlacePotatoo>> placePotatoo;

    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;
    void Check();
};

}  // namespace Game
