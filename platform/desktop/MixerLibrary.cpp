/*
 * Loads SDL2_mixer at run time and fills a table with the functions the audio backend calls. The
 * first Get does all the work; later calls return the same pointer, and a null from a failed load
 * is kept too, so loading is tried once per run.
 */
#include "platform/desktop/MixerLibrary.h"

#include <dlfcn.h>

#include "engine/log/Log.h"

namespace Platform {
namespace {

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// F comes from the table's member, so the symbol is cast to the type the mixer's header declares.
// Nothing ties the name to the member: each pair below must be matched by hand.
template <typename F>
bool Resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function) Engine::Log::Warning("{} has no {}; the game runs silent", kMixerLibrary, name);
    return function != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    static const MixerLibrary* loaded = []() -> const MixerLibrary* {
        // Kept for the life of the process: the mixer's threads and callbacks may run until exit.
        void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            Engine::Log::Warning("cannot load {} ({}); the game runs silent", kMixerLibrary, dlerror());
            return nullptr;
        }
        // Static, so the table outlives this lambda and the returned pointer stays valid.
        static MixerLibrary mixer;
        // The chain stops at the first missing function, so one warning is logged and a partly
        // filled table is not handed out.
        const bool all = Resolve(library, "Mix_OpenAudio", mixer.OpenAudio) &&
                         Resolve(library, "Mix_CloseAudio", mixer.CloseAudio) &&
                         Resolve(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                         Resolve(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
                         Resolve(library, "Mix_FreeChunk", mixer.FreeChunk) &&
                         Resolve(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
                         Resolve(library, "Mix_HaltChannel", mixer.HaltChannel) &&
                         Resolve(library, "Mix_Volume", mixer.Volume) &&
                         Resolve(library, "Mix_Pause", mixer.Pause) &&
                         Resolve(library, "Mix_Resume", mixer.Resume);
        return all ? &mixer : nullptr;
    }();
    return loaded;
}

}  // namespace Platform
