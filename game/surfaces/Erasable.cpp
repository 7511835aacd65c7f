/*
 * Turns the erased share reported by a progress tracker into feedback and a finish. OnStart and
 * ActicateScrachCard hook OnProgress to the tracker; a share above EarseAmount unhooks it, marks
 * the task complete and starts a fade, whose end fills the surface and stops its input. The
 * tracker in listened_ and the count in additions_ must change together, because removal depends
 * on both. Complete runs apart from this path and only raises OnComp.
 */
#include "game/surfaces/Erasable.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/surface/EraseProgress.h"
#include "engine/surface/ScratchSurface.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"

namespace Game {

ENGINE_REGISTER(Erasable)
void Erasable::Describe(Engine::TypeBuilder<Erasable>& t) {
    t.Field("_ScratchSurface", &Erasable::_ScratchSurface)
        .Field("_EraseProgress", &Erasable::_EraseProgress)
        .Field("DirtSp", &Erasable::DirtSp)
        .Field("EarseAmount", &Erasable::EarseAmount, "erased share")
        .Field("OnComp", &Erasable::OnComp)
        .Field("isTaskComplete", &Erasable::isTaskComplete)
        .Field("_progress", &Erasable::_progress)
        .Field("PaintParticle", &Erasable::PaintParticle)
        .Field("Sound", &Erasable::Sound)
        .Field("Volum", &Erasable::Volum)
        .Method("ActicateScrachCard", &Erasable::ActicateScrachCard)
        .Method("Complete", &Erasable::Complete);
}

// A copy carries the designer's values, not the handlers its original added.
Erasable::Erasable(const Erasable& o)
    : Component(o),
      _ScratchSurface(o._ScratchSurface),
      _EraseProgress(o._EraseProgress),
      DirtSp(o.DirtSp),
      EarseAmount(o.EarseAmount),
      OnComp(o.OnComp),
      isTaskComplete(o.isTaskComplete),
      _progress(o._progress),
      PaintParticle(o.PaintParticle),
      Sound(o.Sound),
      Volum(o.Volum) {}

void Erasable::OnStart() {
    isTaskComplete = false;
    AddHandler();
    StartSequence(WhitenLater());
}

Engine::Sequence Erasable::WhitenLater() {
    co_await Engine::Wait(0.01f);
    DirtSp->color = Engine::Color{1, 1, 1, 1};
}

void Erasable::ActicateScrachCard() {
    _ScratchSurface->SetInputEnabled(true);
    AddHandler();
}

void Erasable::AddHandler() {
    Engine::EraseProgress& progress = *_EraseProgress;
    // The count belongs to a single tracker. If _EraseProgress now points to another one, the old
    // additions come off first, since one count could not describe two trackers.
    if (listened_.Get() != &progress) {
        RemoveHandlers();
        listened_ = &progress;
    }
    progress.OnProgress.Add([this](float share) { OnProgress(share); }, this);
    // RemoveOne is called once per addition: OnStart plus one ActicateScrachCard makes 2, so two
    // calls are needed later.
    ++additions_;
}

void Erasable::RemoveHandlers() {
    if (Engine::EraseProgress* progress = listened_.Get())
        for (; additions_ > 0; --additions_)
            progress->OnProgress.RemoveOne(this);
    // Matters when the tracker is already gone: the loop is skipped, and the stale count must not
    // carry over to the next tracker.
    additions_ = 0;
}

void Erasable::OnProgress(float share) {
    // With two additions the second call for one event finds _progress already equal to share, so
    // the sound is requested once per change.
    if (share != _progress) {
        if (Engine::ParticleSystem* particle = PaintParticle.Get(); particle && !particle->IsPlaying())
            particle->Play();
        if (Sound) ServiceLocator::Services().Audio().PlayScrachSound(Sound, Volum, AudioType::Drag);
    }
    _progress = share;
    if (share > EarseAmount) {
        // Done before the fade, so that strokes during its 0.5 s and the final Fill are not heard.
        RemoveHandlers();
        // The callback holds this handle instead of the component and checks it, as the surface
        // may be gone when the fade ends.
        Engine::Ref<Engine::ScratchSurface> surface = _ScratchSurface;
        Engine::Tween::Fade(*DirtSp, 0, 0.5f).OnComplete([surface] {
            if (Engine::ScratchSurface* s = surface.Get()) {
                s->Fill();
                s->SetInputEnabled(false);
            }
        });
        // Set when the fade starts, so IsTaskComplete answers true about half a second before the
        // surface is filled.
        isTaskComplete = true;
    }
}

void Erasable::Complete() {
    StartSequence(CompleteLater());
}

Engine::Sequence Erasable::CompleteLater() {
    co_await Engine::Wait(0.1f);
    if (OnComp.HasListeners()) OnComp.Invoke();
}

}  // namespace Game
