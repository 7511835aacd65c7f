#pragma once
// What the desktop tests share: SDL's drivers that need no display or sound card, pictures read back
// pixel by pixel, and mouse and key events injected as the window system would send them.

#include <cstdint>
#include <cstdlib>
#include <ostream>

#include <SDL.h>

namespace Testing {

// Before SDL starts: draw nowhere, play to nothing.
inline void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
    // Within `tolerance` on every channel (filtering and blending round differently).
    bool Near(const Rgb& o, int tolerance = 3) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// `hex` as 0xRRGGBB.
constexpr Rgb RgbOf(uint32_t hex) {
    return {static_cast<int>((hex >> 16) & 0xff), static_cast<int>((hex >> 8) & 0xff),
            static_cast<int>(hex & 0xff)};
}

// A pixel of an ARGB8888 picture, from the top-left.
inline Rgb PixelOf(const SDL_Surface& picture, int x, int y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture.pixels) + y * picture.pitch);
    return RgbOf(row[x] & 0xffffff);
}

inline void PushMouseButton(SDL_Window* window, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

inline void PushMouseMotion(SDL_Window* window, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

inline void PushKey(SDL_Window* window, SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

inline void PushWindowEvent(SDL_Window* window, SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&e);
}

}  // namespace Testing
