#pragma once
// TabNull: the tap over the rice bowl, tapped: the water runs for 2.6 s and fills the bowl, then the
// tap shows again and one part is reported. OnClick runs at the tap.

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class TabNull : public InputsHandler {
    ENGINE_COMPONENT(TabNull, InputsHandler)
    static void Describe(Engine::TypeBuilder<TabNull>& t);

    // The running water.
    Engine::Ref<Engine::SceneObject> WaterEffect;
    // The water level in the bowl.
    Engine::Ref<Engine::Transform> waterInBowl;
    Engine::EventList OnClick;

    void OnPress() override;

private:
    Engine::Sequence RunWater();
};

}  // namespace Game
