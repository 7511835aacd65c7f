#pragma once
// AddSouceOnNoodles: the sauce bottle. Released (anywhere; a plain tap does it too), it flies to the
// pouring clip and gives way to it; the sauce layer in the bowl fades in after a moment. It reports
// nothing itself: the pouring clip's end does.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class AddSouceOnNoodles : public InputsHandler {
    ENGINE_COMPONENT(AddSouceOnNoodles, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddSouceOnNoodles>& t);

    // The pouring clip's object, and where the bottle goes.
    Engine::Ref<Engine::SceneObject> AnimationObj;
    // Kept for the designers (not read).
    Engine::Ref<Engine::Transform> SouceInBowl;
    // The sauce layer in the bowl (transparent at first).
    Engine::Ref<Engine::SpriteRenderer> SouceInBowlAlpha;
    // Kept for the designers (not read).
    float XValue = 1.341514f;
    float YValue = 1.943244f;
    // The sauce layer's final alpha.
    float fadeValue = 1;

    void OnRelease() override;

private:
    Engine::Sequence Pour();
};

}  // namespace Game
