#pragma once
// MixCream: the mixer over the cream, held to mix. While held the mixing clip plays (and the optional
// roll animation with it) and the fill bar follows the clip; released before the clip's end it pauses
// and goes on at the next press. Released after the end (OnComplete), the tool takes its mixed look,
// the beater parks at BackValue and one part is reported. EventOnPress and EventOnReleas run on each
// press and release.

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class Animator;
class Sprite;
class Transform;
class UiImage;
}  // namespace Engine

namespace Game {

class MixCream : public InputsHandler {
    ENGINE_COMPONENT(MixCream, InputsHandler)
    static void Describe(Engine::TypeBuilder<MixCream>& t);

    Engine::Ref<Engine::Animator> Mixing;
    Engine::Ref<Engine::Transform> Beater;
    Engine::Ref<Engine::UiImage> fillbar;
    const Engine::Sprite* ToolShape = nullptr;
    // Optional: runs only while held.
    Engine::Ref<Engine::Animator> RoolAnimator;
    // Where the beater parks when done (local).
    Engine::Vector3 BackValue;
    Engine::EventList EventOnPress;
    Engine::EventList EventOnReleas;
    bool isAnimationComplet = false;
    bool isHolding = false;

    void OnStart() override;
    void OnPress() override;
    void OnUpdate() override;
    void OnRelease() override;
    // The end of the mixing clip.
    void OnComplete();

private:
    Engine::Sequence Finish();
};

}  // namespace Game
