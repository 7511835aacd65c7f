#pragma once
// MixingToolsControl: an ingredient tipped into the mixing bowl. Released (anywhere; a plain tap does it
// too), it gives way to its pouring clip while the mixture in the bowl grows; then the clip goes and
// one part is reported.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class MixingToolsControl : public InputsHandler {
    ENGINE_COMPONENT(MixingToolsControl, InputsHandler)
    static void Describe(Engine::TypeBuilder<MixingToolsControl>& t);

    // The mixture in the bowl, which grows.
    Engine::Ref<Engine::SpriteRenderer> BowlImage;
    // The pouring clip's object.
    Engine::Ref<Engine::SceneObject> ObjAnimated;
    Engine::Ref<Engine::SceneObject> Particles;
    // Kept for the designers (not read).
    const Engine::Sprite* simpleImage = nullptr;
    // Kept for the designers (not read).
    bool isToAnimate = true;

    void OnRelease() override;

private:
    Engine::Sequence PourIn();
};

}  // namespace Game
