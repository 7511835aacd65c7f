#pragma once
// Fonts: one font file (and its bold face, when one lies beside it) opened at the pixel sizes text asks
// for, turning strings into white pictures that the renderer tints. The file is --font, else
// $COOKING_GAME_FONT, else Comfortaa from Debian's fonts-comfortaa (rounded and friendly), else DejaVu
// Sans from fonts-dejavu-core when Comfortaa is missing. A string with a character the chosen font does
// not have (a tick, an arrow) is written in DejaVu Sans, when it is installed, rather than with boxes;
// so is plain text (the overlays of outside services, which keep their own plain look).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/UiText.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Platform {

class Fonts {
public:
    static constexpr const char* kDefaultFontFile =
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
    static constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMinPixels = 6;
    static constexpr int kMaxPixels = 256;

    // `option` when given, else the environment's choice, else the default when it is installed, else
    // the fallback.
    static std::filesystem::path Choose(const std::filesystem::path& option);

    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Opens the file (the font library must be running); false with a message naming it and saying
    // how to choose another.
    bool Open(const std::filesystem::path& file, std::string& problem);

    // White text with its coverage in alpha (ARGB8888), wrapped at wrapPixels (0: only at line
    // breaks); null for an empty string. The caller frees it.
    SDL_Surface* Render(const char* text, int pixels, bool bold, int wrapPixels, Engine::TextAlign align,
                        bool plain = false);
    // The outline of rendered text (as Render makes it): its coverage grown by `pixels` on every side,
    // with a smooth edge, in a picture `pixels` larger than the text on every side. The caller frees it.
    static SDL_Surface* Outline(const SDL_Surface& text, int pixels);
    // The size the text would have on one line.
    bool Measure(const char* text, int pixels, bool bold, int& width, int& height, bool plain = false);

private:
    struct Face {
        int pixels;
        bool bold;
        bool fallback;
        TTF_Font* font;
    };
    TTF_Font* FontFor(int pixels, bool bold, bool fallback = false);
    // The font for `text`: the chosen one, or the fallback when the chosen one lacks a character.
    TTF_Font* FontForText(const char* text, int pixels, bool bold, bool plain);
    // The bold face beside a font file, or empty.
    static std::filesystem::path BoldBeside(const std::filesystem::path& file);

    std::filesystem::path file_;
    std::filesystem::path boldFile_;
    std::filesystem::path fallbackFile_;
    std::filesystem::path fallbackBoldFile_;
    std::vector<Face> faces_;
};

}  // namespace Platform
