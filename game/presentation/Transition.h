#pragma once
// Transition: the shape wipe between steps. Each time its panel is shown it picks one of its shapes at
// random with the colour of the same index, grows the shape from nothing to full size over 1 s (the
// coloured background shows through it), and hides the panel when the growth is over.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
class SpriteMask;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class Transition : public Engine::Component {
    ENGINE_COMPONENT(Transition, Engine::Component)
    static void Describe(Engine::TypeBuilder<Transition>& t);

    std::vector<Engine::Color> collors;
    // At most as many as colours.
    std::vector<const Engine::Sprite*> Shpes;
    // The coloured background.
    Engine::Ref<Engine::SpriteRenderer> BgColor;
    // The shape the background shows through.
    Engine::Ref<Engine::SpriteMask> shapeMask;

    static constexpr float kWipeSeconds = 1;
    static constexpr float kFullScale = 0.09f;

    void OnEnable() override;

private:
    void Hide();
};

}  // namespace Game
