#pragma once
// BotalEffect: the bottle picker. Choosing an option marks it and shows that option's animated bottle,
// hiding the others. It reports nothing itself (the picker's next button does).

#include <vector>

#include "engine/core/Ref.h"
#include "game/behaviours/ITemsOptions.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class BotalEffect : public ITemsOptions {
    ENGINE_COMPONENT(BotalEffect, ITemsOptions)
    static void Describe(Engine::TypeBuilder<BotalEffect>& t);

    // One animated bottle per option.
    std::vector<Engine::Ref<Engine::SceneObject>> BotalAnimated;

    // Option button `no`.
    void ApplayFunction(int no);
};

}  // namespace Game
