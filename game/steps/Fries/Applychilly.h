#pragma once
// Applychilly: the chilli picker. Choosing an option marks it (the picker's own choice handling) and
// sprinkles chilli on the fries: the chilli fades in over 1 s and its particles start again. It reports
// nothing itself (the picker's next button does).

#include "engine/core/Ref.h"
#include "game/behaviours/ITemsOptions.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class Applychilly : public ITemsOptions {
    ENGINE_COMPONENT(Applychilly, ITemsOptions)
    static void Describe(Engine::TypeBuilder<Applychilly>& t);

    // Chilli on the fries; starts transparent.
    Engine::Ref<Engine::SpriteRenderer> ChillySprite;
    Engine::Ref<Engine::SceneObject> chillyParticles;

    // Option button `no`.
    void ApplayChilyFunction(int no);
};

}  // namespace Game
