#pragma once
// MakeAbleSprite: a picture the player paints in (sauce, icing). Its surface starts all erased and the
// strokes restore it; while the erased share changes it plays its particle effect and scratching sound,
// and once the share falls below fillValue (more than 1 - fillValue painted) it is done, the
// picture fades in fully and the surface is then made whole.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/surfaces/ISurfaceTask.h"

namespace Engine {
class AudioClip;
class EraseProgress;
class ParticleSystem;
class ScratchSurface;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class MakeAbleSprite : public Engine::Component, public ISurfaceTask {
    ENGINE_COMPONENT(MakeAbleSprite, Engine::Component)
    static void Describe(Engine::TypeBuilder<MakeAbleSprite>& t);

    // Used in restore mode.
    Engine::Ref<Engine::ScratchSurface> _ScratchSurface;
    // Its progress tracker.
    Engine::Ref<Engine::EraseProgress> ScratchSurface_Erase;
    // The painted picture.
    Engine::Ref<Engine::SpriteRenderer> PaintImage;
    // The erased share below which the surface is done.
    float fillValue = 0.3f;
    bool isTaskComplete = false;
    float _progress = 0;
    Engine::Ref<Engine::ParticleSystem> PaintParticle;
    const Engine::AudioClip* Sound = nullptr;
    float Volum = 1;

    MakeAbleSprite() = default;
    MakeAbleSprite(const MakeAbleSprite& o);

    void OnStart() override;
    void OnDestroy() override { RemoveHandlers(); }

    void ActicateScrachCard();
    // The progress handler is added; 1 s later the picture shows.
    void RegisterMAsk();
    void ShowPaintImage();
    bool IsTaskComplete() const override { return isTaskComplete; }

private:
    void AddHandler();
    void RemoveHandlers();
    void OnProgress(float share);

    Engine::Ref<Engine::EraseProgress> listened_;
    int additions_ = 0;
};

}  // namespace Game
