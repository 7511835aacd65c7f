#pragma once
// SdlLibraries: SDL with the subsystems one user needs, and the image and font libraries, for as long
// as the object lives. Users nest: SDL itself shuts down when the last one goes.

#include <cstdint>
#include <string>

namespace Platform {

class SdlLibraries {
public:
    SdlLibraries() = default;
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // `subsystems` are SDL_INIT_* flags; 0 is enough for drawing into memory, which needs no display.
    // False with the reason when something cannot start.
    bool Open(uint32_t subsystems, std::string& problem);
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
    uint32_t subsystems_ = 0;
};

}  // namespace Platform
