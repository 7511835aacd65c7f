#pragma once
// Hendel: the grinder's handle, turned by dragging around its pivot. While held the handle points at the
// finger, the minced meat comes out and the grinding bar fills, but only in frames in which the handle
// really turns; the first turning frame after the bar is full ends the grinding and reports one part.
// The handle does not follow the finger. Its own StartFunc (called from data) remembers the starting
// rotation and shows the bar; it does not make the handle draggable, so the data presets canDrag.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class UiImage;
}  // namespace Engine

namespace Game {

class Hendel : public InputsHandler {
    ENGINE_COMPONENT(Hendel, InputsHandler)
    static void Describe(Engine::TypeBuilder<Hendel>& t);

    // Pressed.
    bool _isRotating = false;
    // The grinding progress, 0..1.
    Engine::Ref<Engine::UiImage> LoadingBar;
    // Progress gained per second of turning.
    float LoadingTime = 0.5f;
    // The handle's world rotation (degrees about Z) at the previous drag frame.
    float rotate_drag = 0;
    // The meat pieces inside, hidden once turning starts.
    std::vector<Engine::Ref<Engine::SceneObject>> Active_Meat;
    // Minced meat coming out (an object with an animator).
    Engine::Ref<Engine::SceneObject> Meat_Anim;
    Engine::Ref<Engine::SceneObject> Loading_Bar_All_Item;
    Engine::Ref<Engine::SceneObject> Rotate_Indication;

    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    // Shown by name to data as StartFunc; the shared activation stays the base one.
    void HandleStartFunc();

    // Below this dot product with the last frame's rotation, the handle has turned.
    static constexpr float kTurnedDot = 0.999999f;

private:
    void Ground();
};

}  // namespace Game
