#pragma once
// BreadMoveMement: the bread in the pan, held to move it about in the oil: while held its movement clip
// plays and drives the bar, the frying sound loops and the oil thins (to half, or away on the second
// side). A release after the clip has reached its end (AnimationCompleted) finishes it: the hand and the
// bar go and one part is reported; an earlier release pauses the clip, and the next press goes on. It
// gives no vibration and shows no hints.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class SceneObject;
class SpriteRenderer;
class UiImage;
}  // namespace Engine

namespace Game {

class BreadMoveMement : public InputsHandler {
    ENGINE_COMPONENT(BreadMoveMement, InputsHandler)
    static void Describe(Engine::TypeBuilder<BreadMoveMement>& t);

    Engine::Ref<Engine::Animator> MovementAnim;
    bool isAnimComplete = false;
    Engine::Ref<Engine::UiImage> fillbar;
    Engine::Ref<Engine::SceneObject> Fillbarobj;
    // The hand hint.
    Engine::Ref<Engine::SpriteRenderer> HAND;
    Engine::Ref<Engine::SpriteRenderer> Oil;
    // The second side: its oil fades out completely.
    bool isSecondTime = false;
    bool isHolding = false;

    void OnPress() override;
    void OnUpdate() override;
    void OnRelease() override;

    // The end of the movement clip.
    void AnimationCompleted();
    // The oil fades to its current alpha less 0.5 (not below 0) over `time` seconds.
    void DecreaseAlphaSprite(float time);
};

}  // namespace Game
