/*
 * Starts SDL, the font library and PNG reading for one holder and undoes it in the destructor. The
 * font library and the subsystems count their own users, so each holder gives back its share; the
 * image library and SDL itself wait until openLibraries reaches zero.
 */
#include "platform/desktop/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Platform {
namespace {
int openLibraries = 0;
}  // namespace

bool SdlLibraries::Open(uint32_t subsystems, std::string& problem) {
    if (open_) return true;
    if (SDL_Init(0) != 0 || (subsystems && SDL_InitSubSystem(subsystems) != 0)) {
        problem = SDL_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        problem = std::string("the font library did not start: ") + TTF_GetError();
        // A failed Open gives back the subsystems it started, because the destructor does nothing
        // for an object that is not open.
        if (subsystems) SDL_QuitSubSystem(subsystems);
        return false;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        problem = std::string("the image library cannot read PNG files: ") + IMG_GetError();
        TTF_Quit();
        if (subsystems) SDL_QuitSubSystem(subsystems);
        return false;
    }
    // Scaled pictures are filtered where the renderer can.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    subsystems_ = subsystems;
    open_ = true;
    ++openLibraries;
    return true;
}

SdlLibraries::~SdlLibraries() {
    if (!open_) return;
    TTF_Quit();
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
    if (--openLibraries > 0) return;
    IMG_Quit();
    SDL_Quit();
}

}  // namespace Platform
