/*
 * Switches a canvas to rendering through the main camera when the component starts.
 */
#include "game/presentation/CanvseCameraSetting.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Game {

ENGINE_REGISTER(CanvseCameraSetting)
void CanvseCameraSetting::Describe(Engine::TypeBuilder<CanvseCameraSetting>& t) {
    t.Field("camera", &CanvseCameraSetting::camera, "the main camera, taken at start")
        .Field("canvas", &CanvseCameraSetting::canvas);
}

void CanvseCameraSetting::OnStart() {
    // Replaces any camera set earlier through the registered field.
    camera = Engine::Camera::Main();
    Engine::Canvas* target = canvas.Get();
    Engine::Camera* eye = camera.Get();
    // Checked before either write, so the canvas is never put in camera mode without a camera.
    if (!target || !eye) return;
    target->renderMode = Engine::CanvasMode::ScreenCamera;
    target->worldCamera = eye;
}

}  // namespace Game
