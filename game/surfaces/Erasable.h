#pragma once
// Erasable: a dirt layer the player rubs away. While the erased share changes it plays its particle
// effect and scratching sound; once more than EarseAmount is erased it is done at once, the dirt
// fades out and the surface is then filled for good (all erased, no more input).
//
// Every addition of the progress handler hears every progress event (ActicateScrachCard adds it once
// more); once it is done all of them are removed, so nothing fades or sounds twice.

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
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

class Erasable : public Engine::Component, public ISurfaceTask {
    ENGINE_COMPONENT(Erasable, Engine::Component)
    static void Describe(Engine::TypeBuilder<Erasable>& t);

    Engine::Ref<Engine::ScratchSurface> _ScratchSurface;
    Engine::Ref<Engine::EraseProgress> _EraseProgress;
    // The dirt picture.
    Engine::Ref<Engine::SpriteRenderer> DirtSp;
    // The erased share above which the surface is done.
    float EarseAmount = 0.5f;
    Engine::EventList OnComp;
    bool isTaskComplete = false;
    // The last share received.
    float _progress = 0;
    Engine::Ref<Engine::ParticleSystem> PaintParticle;
    const Engine::AudioClip* Sound = nullptr;
    float Volum = 1;

    Erasable() = default;
    Erasable(const Erasable& o);

    void OnStart() override;
    void OnDestroy() override { RemoveHandlers(); }

    // The surface takes strokes, and the progress handler is added (once more).
    void ActicateScrachCard();
    // OnComp, 0.1 s later.
    void Complete();
    bool IsTaskComplete() const override { return isTaskComplete; }

private:
    void AddHandler();
    void RemoveHandlers();
    void OnProgress(float share);
    Engine::Sequence WhitenLater();
    Engine::Sequence CompleteLater();

    Engine::Ref<Engine::EraseProgress> listened_;
    int additions_ = 0;
};

}  // namespace Game
