#pragma once
// MixerLibrary: SDL2_mixer, loaded when the first sound device opens rather than when the program
// starts. The mixer brings its codecs and synthesizers (a dozen more libraries); programs that draw
// without playing (screenshots) never load them, and the window loads them once it opens its sound.
// Main thread only.

#include <SDL_mixer.h>

namespace Platform {

class MixerLibrary {
public:
    // The mixer's functions, or null (with the reason logged once) when the library cannot be loaded.
    static const MixerLibrary* Get();

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
};

}  // namespace Platform
