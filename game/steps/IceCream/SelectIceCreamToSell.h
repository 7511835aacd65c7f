#pragma once
// SelectIceCreamToSell: the choice of the ice cream to sell. An option button's choice shows that ice
// cream on the counter, in the background and on the win panel, and hides the others in all three.

#include <vector>

#include "engine/core/Ref.h"
#include "game/behaviours/ITemsOptions.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class SelectIceCreamToSell : public ITemsOptions {
    ENGINE_COMPONENT(SelectIceCreamToSell, ITemsOptions)
    static void Describe(Engine::TypeBuilder<SelectIceCreamToSell>& t);

    // The ice creams in the three places, index for index.
    std::vector<Engine::Ref<Engine::SceneObject>> IceCreamSelection;
    std::vector<Engine::Ref<Engine::SceneObject>> IceCreamSelectionOnBg;
    std::vector<Engine::Ref<Engine::SceneObject>> IceCreamSelectionOnWin;

    // Option button `no`.
    void ApplayFunction(int no);
};

}  // namespace Game
