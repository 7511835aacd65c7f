#pragma once
// AnimControl: sits on the beating animation and receives its end: the beater bounces away to the left,
// and the bar panel and the beater's sound object are hidden.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class AnimControl : public Engine::Component {
    ENGINE_COMPONENT(AnimControl, Engine::Component)
    static void Describe(Engine::TypeBuilder<AnimControl>& t);

    // The beater.
    Engine::Ref<Engine::SceneObject> Bitter_Drag;
    // The beater's sound object.
    Engine::Ref<Engine::SceneObject> Bitter_Sound;
    // The progress bar panel.
    Engine::Ref<Engine::SceneObject> Loading_Panel;

    void Animation_Complete();
};

}  // namespace Game
