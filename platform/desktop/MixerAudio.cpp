/*
 * Maps the engine's voice numbers to mixer channels and drives the channels through the function
 * table MixerLibrary loads. Open has to succeed first: until then Play returns early and no voice
 * is recorded, so Stop and SetVolume find no channel and the null table is not touched. The voice
 * list decides which channels are free, and loaded clips stay cached until destruction.
 */
#include "platform/desktop/MixerAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "platform/desktop/MixerLibrary.h"

namespace Platform {
namespace {
constexpr int kFirstChannels = 32;

// Scales to the mixer's whole-number range, so 0.5 becomes 64 of 128. The clamp also matters below
// zero, where Mix_Volume would only report the volume instead of setting it.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, because they play straight from that
    // memory; the device closes last.
    mixer_->HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) mixer_->FreeChunk(chunk);
    mixer_->CloseAudio();
}

bool MixerAudio::Open() {
    if (open_) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (!reportedNoDevice_)
            Engine::Log::Warning("no audio device (audio did not start); the game runs silent");
        reportedNoDevice_ = true;
        return false;
    }
    // The mixer library is loaded here, with the first sound device, and reports itself when missing.
    mixer_ = MixerLibrary::Get();
    if (!mixer_) {
        reportedNoDevice_ = true;
        return false;
    }
    if (mixer_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (!reportedNoDevice_)
            Engine::Log::Warning("no audio device ({}); the game runs silent", SDL_GetError());
        reportedNoDevice_ = true;
        return false;
    }
    mixer_->AllocateChannels(kFirstChannels);
    channelVoice_.assign(kFirstChannels, 0);
    open_ = true;
    return true;
}

Mix_Chunk* MixerAudio::ChunkFor(const Engine::AudioClip& clip) {
    // Keyed by file, so clips that name the same file share one chunk.
    auto it = chunks_.find(clip.file);
    if (it != chunks_.end()) return it->second;
    // The final 1 hands the stream to the loader, which closes it.
    Mix_Chunk* chunk = mixer_->LoadWAV_RW(SDL_RWFromFile(clip.file.c_str(), "rb"), 1);
    if (!chunk)
        Engine::Log::Warning("sound '{}' ({}) cannot be played: {}", clip.Path(), clip.file, SDL_GetError());
    // A clip that failed stays null here, so it is reported once.
    chunks_.emplace(clip.file, chunk);
    return chunk;
}

// Takes the lowest free channel, or doubles the count when none is left: with 32 taken it returns
// 32 and leaves 33 to 63 free. The mixer's channels and the voice list must grow together.
int MixerAudio::FreeChannel() {
    for (size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == 0) return static_cast<int>(i);
    const int next = static_cast<int>(channelVoice_.size());
    mixer_->AllocateChannels(next * 2);
    channelVoice_.resize(static_cast<size_t>(next) * 2, 0);
    return next;
}

void MixerAudio::Play(uint32_t voice, const Engine::AudioClip& clip, float volume, bool loop,
                      const std::string&) {
    if (!open_ || clip.file.empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int channel = FreeChannel();
    // Set before playing, so the sound does not start at the loudness the channel's last voice
    // left.
    mixer_->Volume(channel, MixerVolume(volume));
    // A loop count of -1 repeats without end, and the last -1 sets no time limit. On failure the
    // channel stays free, since the voice is recorded only further down.
    if (mixer_->PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) return;
    // A voice started during the global pause waits for the resume with the others.
    if (paused_) mixer_->Pause(channel);
    channelVoice_[static_cast<size_t>(channel)] = voice;
}

int MixerAudio::ChannelOf(uint32_t voice) const {
    // Zero marks a free channel, so searching for it would return a channel that belongs to no
    // voice.
    if (voice == 0) return -1;
    for (size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == voice) return static_cast<int>(i);
    return -1;
}

void MixerAudio::Stop(uint32_t voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    mixer_->HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = 0;
}

void MixerAudio::SetVolume(uint32_t voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) mixer_->Volume(channel, MixerVolume(volume));
}

void MixerAudio::SetPaused(bool paused) {
    // Remembered even while the device is closed, so voices played after a later Open still start
    // paused.
    paused_ = paused;
    if (!open_) return;
    if (paused)
        mixer_->Pause(-1);
    else
        mixer_->Resume(-1);
}

}  // namespace Platform
