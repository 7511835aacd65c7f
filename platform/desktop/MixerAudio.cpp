#include "platform/desktop/MixerAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace Platform {
namespace {
constexpr int kFirstChannels = 32;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

bool MixerAudio::Open() {
    if (open_) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (!reportedNoDevice_)
            Engine::Log::Warning("no audio device ({}); the game runs silent",
                                 SDL_WasInit(SDL_INIT_AUDIO) == 0 ? "audio did not start" : Mix_GetError());
        reportedNoDevice_ = true;
        return false;
    }
    Mix_AllocateChannels(kFirstChannels);
    channelVoice_.assign(kFirstChannels, 0);
    open_ = true;
    return true;
}

Mix_Chunk* MixerAudio::ChunkFor(const Engine::AudioClip& clip) {
    auto it = chunks_.find(clip.file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
    if (!chunk)
        Engine::Log::Warning("sound '{}' ({}) cannot be played: {}", clip.Path(), clip.file, Mix_GetError());
    // A clip that failed stays null here, so it is reported once.
    chunks_.emplace(clip.file, chunk);
    return chunk;
}

int MixerAudio::FreeChannel() {
    for (size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == 0) return static_cast<int>(i);
    const int next = static_cast<int>(channelVoice_.size());
    Mix_AllocateChannels(next * 2);
    channelVoice_.resize(static_cast<size_t>(next) * 2, 0);
    return next;
}

void MixerAudio::Play(uint32_t voice, const Engine::AudioClip& clip, float volume, bool loop,
                      const std::string&) {
    if (!open_ || clip.file.empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int channel = FreeChannel();
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    // A voice started during the global pause waits for the resume with the others.
    if (paused_) Mix_Pause(channel);
    channelVoice_[static_cast<size_t>(channel)] = voice;
}

int MixerAudio::ChannelOf(uint32_t voice) const {
    if (voice == 0) return -1;
    for (size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == voice) return static_cast<int>(i);
    return -1;
}

void MixerAudio::Stop(uint32_t voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = 0;
}

void MixerAudio::SetVolume(uint32_t voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudio::SetPaused(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace Platform
