#pragma once
// ApplyCream: the sauce picker. Choosing an option marks it and shows that sauce: the sauce on the fries,
// the bottle and its cap take the option's pictures, and the squeezing animation plays from its
// beginning. An option without a picture in one of the arrays leaves that picture as it is. It reports
// nothing itself (the picker's next button does).

#include <vector>

#include "engine/core/Ref.h"
#include "game/behaviours/ITemsOptions.h"

namespace Engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class ApplyCream : public ITemsOptions {
    ENGINE_COMPONENT(ApplyCream, ITemsOptions)
    static void Describe(Engine::TypeBuilder<ApplyCream>& t);

    // The sauce on the fries, per option.
    std::vector<const Engine::Sprite*> cream;
    Engine::Ref<Engine::SpriteRenderer> creamShape;
    // The sauce bottle, per option.
    std::vector<const Engine::Sprite*> Botal;
    Engine::Ref<Engine::SpriteRenderer> BotalShape;
    // Its cap, per option.
    std::vector<const Engine::Sprite*> BotalCap;
    Engine::Ref<Engine::SpriteRenderer> BotalCapShape;
    // The squeezing animation: an object with an animator.
    Engine::Ref<Engine::SceneObject> itemAnimation;

    // Option button `no`.
    void ApplayFunction(int no);
};

}  // namespace Game
