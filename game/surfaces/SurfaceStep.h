#pragma once
// SurfaceStep: a tool rubbed over a surface (a sponge over a dirty plate, a brush over a pizza base).
// The base drag moves the tool; the surface follows the pointer and keeps its own coverage. While held
// the tool's effect, animator and (for noisy tools) its loop sound and buzz are on. A release over an
// unfinished surface shows the hints again; once the surface is done the tool slides out to BackValue
// and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"
#include "game/surfaces/ISurfaceTask.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class SurfaceStep : public InputsHandler {
    ENGINE_COMPONENT(SurfaceStep, InputsHandler)
    static void Describe(Engine::TypeBuilder<SurfaceStep>& t);

    // The Erasable or MakeAbleSprite rubbed.
    Engine::Ref<ISurfaceTask> surface;
    Engine::Ref<Engine::SceneObject> toolEffect;
    Engine::Ref<Engine::Animator> toolAnimator;
    // EffectSound on the loop channel and a continuous buzz while held.
    bool isNoisy = false;
    float BackValue = 20;
    // The surface's state as of the last drag frame (tools and the autoplay read it).
    bool isSurfaceDone = false;

    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
};

}  // namespace Game
