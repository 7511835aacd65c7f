#pragma once
// CanvseCameraSetting: attaches a UI canvas to the main camera at start: the canvas then renders in
// camera space through it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Game {

class CanvseCameraSetting : public Engine::Component {
    ENGINE_COMPONENT(CanvseCameraSetting, Engine::Component)
    static void Describe(Engine::TypeBuilder<CanvseCameraSetting>& t);

    // The main camera, taken at start.
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Canvas> canvas;

    void OnStart() override;
};

}  // namespace Game
