// The audio system and the audio source component.

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
// The system that sources reach: the one last constructed or last to run Play or Update, and null
// once that one is destroyed.
AudioSystem* currentAudio = nullptr;
// Kept outside the system so that a pause set while none exists still holds; the next Update
// applies it.
bool globalPause = false;
}  // namespace

AudioSystem::AudioSystem(AudioBackend* backend) : backend_(backend) {
    currentAudio = this;
    voices_.reserve(32);
}

AudioSystem::~AudioSystem() {
    // The backend is borrowed and may be null; when given, it has to outlive this system.
    if (backend_)
        for (const Voice& v : voices_)
            backend_->Stop(v.id);
    if (currentAudio == this) currentAudio = nullptr;
}

AudioSystem& AudioSystem::Current() {
    return *currentAudio;
}
AudioSystem* AudioSystem::CurrentOrNull() {
    return currentAudio;
}

uint32_t AudioSystem::Play(AudioSource& source, const AudioClip& clip, float volume, bool loop, bool main) {
    currentAudio = this;
    // Ids start at 1, which leaves 0 free to mean "no voice" in mainVoice_ and IsPlaying.
    const uint32_t id = nextId_++;
    // The Ref tells Update when the source is gone; the raw pointer is only compared for identity.
    voices_.push_back({id, Ref<AudioSource>(&source), &source, clip.length, loop, main});
    if (backend_)
        backend_->Play(id, clip, volume, loop, source.HasOwner() ? source.Owner().Path() : std::string());
    return id;
}

void AudioSystem::Stop(uint32_t voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    // An ended voice's id, or 0, matches nothing, so callers may pass a stale id.
    if (it == voices_.end()) return;
    voices_.erase(it);
    if (backend_) backend_->Stop(voice);
}

void AudioSystem::StopSource(const AudioSource& source, bool mainOnly) {
    // Erasing at i shifts only later voices, which this backward walk has already checked.
    for (size_t i = voices_.size(); i-- > 0;) {
        const Voice& v = voices_[i];
        if (v.raw != &source || (mainOnly && !v.main)) continue;
        // Copied first, because v refers to the slot that erase overwrites or removes.
        const uint32_t id = v.id;
        voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        if (backend_) backend_->Stop(id);
    }
}

void AudioSystem::SetVolume(uint32_t voice, float volume) {
    if (IsPlaying(voice) && backend_) backend_->SetVolume(voice, volume);
}

bool AudioSystem::IsPlaying(uint32_t voice) const {
    return voice &&
           std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

bool AudioSystem::IsSourcePlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.raw == &source; });
}

void AudioSystem::SetPaused(bool paused) {
    globalPause = paused;
    if (currentAudio && currentAudio->paused_ != paused) {
        currentAudio->paused_ = paused;
        if (currentAudio->backend_) currentAudio->backend_->SetPaused(paused);
    }
}

bool AudioSystem::IsPaused() {
    return globalPause;
}

void AudioSystem::Update() {
    currentAudio = this;
    if (paused_ != globalPause) SetPaused(globalPause);
    // While paused no time is taken off, and voices whose source is gone also wait here until the
    // pause ends.
    if (paused_) return;
    const double dt = static_cast<double>(Time::UnscaledDeltaMicros()) / Time::kMicrosPerSecond;
    size_t keep = 0;
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        const bool alive = v.source.Get() != nullptr;
        // With 0.03 s left and frames of 0.016 s, the first leaves 0.014 and the second goes below
        // zero, which ends the voice.
        if (alive && !v.loop) v.remaining -= dt;
        if (!alive || (!v.loop && v.remaining <= 0)) {
            if (backend_) backend_->Stop(v.id);
            continue;
        }
        // Kept voices slide down over ended ones in their playing order; keep never passes i, so
        // no unvisited voice is overwritten.
        voices_[keep++] = v;
    }
    voices_.resize(keep);
}

ENGINE_REGISTER(AudioSource)
void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnActivate", &AudioSource::playOnActivate)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    AudioSystem* audio = AudioSystem::CurrentOrNull();
    if (!audio || !IsActiveAndEnabled()) return;
    audio->Stop(mainVoice_);
    // Without a clip the old voice has still been stopped, and 0 records that there is no main
    // voice.
    mainVoice_ = clip ? audio->Play(*this, *clip, volume, loop, true) : 0;
}

void AudioSource::Stop() {
    if (AudioSystem* audio = AudioSystem::CurrentOrNull()) audio->StopSource(*this, false);
    mainVoice_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    AudioSystem* audio = AudioSystem::CurrentOrNull();
    if (!audio || !oneShot || !IsActiveAndEnabled()) return;
    // The id is not stored, so later volume changes miss this voice; volume 0.5 at scale 0.5 stays
    // at 0.25 until it ends.
    audio->Play(*this, *oneShot, volume * volumeScale, false, false);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* audio = AudioSystem::CurrentOrNull();
    return audio && audio->IsSourcePlaying(*this);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (AudioSystem* audio = AudioSystem::CurrentOrNull()) audio->SetVolume(mainVoice_, v);
}

void AudioSource::OnEnable() {
    if (playOnActivate) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Engine
