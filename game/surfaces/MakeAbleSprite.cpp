/*
 * Runs a surface that starts erased and is restored by strokes, so the share it watches falls.
 * OnStart queues the fill and then RegisterMAsk, which adds the progress handler and later has
 * ShowPaintImage make the picture opaque. OnProgress gives feedback on a changed share and, once
 * it is below fillValue, marks the task complete and starts a fade; the end of that fade removes
 * the handlers and clears the surface. The handlers therefore stay on during the fade, and
 * isTaskComplete is what keeps it from starting again.
 */
#include "game/surfaces/MakeAbleSprite.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/surface/EraseProgress.h"
#include "engine/surface/ScratchSurface.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"

namespace Game {

ENGINE_REGISTER(MakeAbleSprite)
void MakeAbleSprite::Describe(Engine::TypeBuilder<MakeAbleSprite>& t) {
    t.Field("_ScratchSurface", &MakeAbleSprite::_ScratchSurface)
        .Field("ScratchSurface_Erase", &MakeAbleSprite::ScratchSurface_Erase)
        .Field("PaintImage", &MakeAbleSprite::PaintImage)
        .Field("fillValue", &MakeAbleSprite::fillValue, "erased share")
        .Field("isTaskComplete", &MakeAbleSprite::isTaskComplete)
        .Field("_progress", &MakeAbleSprite::_progress)
        .Field("PaintParticle", &MakeAbleSprite::PaintParticle)
        .Field("Sound", &MakeAbleSprite::Sound)
        .Field("Volum", &MakeAbleSprite::Volum)
        .Method("ActicateScrachCard", &MakeAbleSprite::ActicateScrachCard)
        .Method("RegisterMAsk", &MakeAbleSprite::RegisterMAsk)
        .Method("ShowPaintImage", &MakeAbleSprite::ShowPaintImage);
}

// A copy carries the designer's values, not the handlers its original added.
MakeAbleSprite::MakeAbleSprite(const MakeAbleSprite& o)
    : Component(o),
      _ScratchSurface(o._ScratchSurface),
      ScratchSurface_Erase(o.ScratchSurface_Erase),
      PaintImage(o.PaintImage),
      fillValue(o.fillValue),
      isTaskComplete(o.isTaskComplete),
      _progress(o._progress),
      PaintParticle(o.PaintParticle),
      Sound(o.Sound),
      Volum(o.Volum) {}

void MakeAbleSprite::OnStart() {
    _progress = 0;
    isTaskComplete = false;
    _ScratchSurface->mode = Engine::ScratchMode::Restore;
    // Both 0.001 s later, the fill first: delayed actions run in the order they were made, so the
    // handler, added after the fill, hears only the player's strokes.
    Engine::Ref<Engine::ScratchSurface> surface = _ScratchSurface;
    Engine::Scheduler::Current().After(
        0.001f,
        [surface] {
            if (Engine::ScratchSurface* s = surface.Get()) s->Fill();
        },
        Engine::Ref<Engine::Object>(this));
    // The method is named by a string, so a rename has to change this literal and the entry in
    // Describe as well.
    Invoke("RegisterMAsk", 0.001f);
}

void MakeAbleSprite::RegisterMAsk() {
    AddHandler();
    Invoke("ShowPaintImage", 1);
}

void MakeAbleSprite::ShowPaintImage() {
    Engine::SpriteRenderer& picture = *PaintImage;
    // Only the alpha changes; the picture keeps its tint.
    picture.color = picture.color.WithAlpha(1);
}

void MakeAbleSprite::ActicateScrachCard() {
    _ScratchSurface->SetInputEnabled(true);
    // Adds to the handler from RegisterMAsk instead of replacing it, so OnProgress then runs twice
    // for each event.
    AddHandler();
}

void MakeAbleSprite::AddHandler() {
    Engine::EraseProgress& progress = *ScratchSurface_Erase;
    // Additions made on a previous tracker are removed from that one before the count starts again
    // for the new one.
    if (listened_.Get() != &progress) {
        RemoveHandlers();
        listened_ = &progress;
    }
    progress.OnProgress.Add([this](float share) { OnProgress(share); }, this);
    ++additions_;
}

void MakeAbleSprite::RemoveHandlers() {
    if (Engine::EraseProgress* progress = listened_.Get())
        for (; additions_ > 0; --additions_)
            progress->OnProgress.RemoveOne(this);
    // Needed when the tracker no longer exists and the loop above could not count down.
    additions_ = 0;
}

// The comparison is strict: with fillValue 0.3 a share of 0.3 goes on, and 0.29 finishes.
void MakeAbleSprite::OnProgress(float share) {
    if (share != _progress) {
        if (Engine::ParticleSystem* particle = PaintParticle.Get(); particle && !particle->IsPlaying())
            particle->Play();
        if (Sound) ServiceLocator::Services().Audio().PlayScrachSound(Sound, Volum, AudioType::Drag);
    }
    // Stored on every call, so a second addition hearing the same event sees no change and stays
    // silent.
    _progress = share;
    // Only the first share below the line finishes: strokes during the fade still sound, but fade nothing.
    if (share < fillValue && !isTaskComplete) {
        // Set before the fade is made: with two additions the second call brings the same share,
        // and this flag stops it from starting a second fade.
        isTaskComplete = true;
        // The component may be destroyed during the 0.5 s fade, so the callback goes through a
        // handle it can test instead of a bare this.
        Engine::Ref<MakeAbleSprite> self(this);
        Engine::Tween::Fade(*PaintImage, 1, 0.5f).OnComplete([self] {
            MakeAbleSprite* me = self.Get();
            if (!me) return;
            // Not listened to any more before it is made whole, so the clearing itself is not heard.
            me->RemoveHandlers();
            if (Engine::ScratchSurface* s = me->_ScratchSurface.Get()) s->Clear();
        });
    }
}

}  // namespace Game
