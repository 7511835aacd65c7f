/*
 * Turns an emoji into PNG bytes: the font draws it onto a surface, the surface is converted to
 * RGBA, trimmed to its visible pixels and encoded through RgbaImage. SDL2_ttf and the font are
 * started by the first glyph that is not in the cache and then kept until the destructor.
 * Fingerprint needs neither, as it reads the font file directly.
 */
#include "tools/SpriteGenerator/EmojiFont.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "tools/SpriteGenerator/RgbaImage.h"

namespace Tools {

namespace {

// The one size the font's colour bitmaps are drawn at.
constexpr int kEmojiBitmapPixels = 109;

}  // namespace

std::filesystem::path EmojiFont::DefaultFile() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("COOKING_EMOJI_FONT"); env && *env) return env;
    return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}

EmojiFont::~EmojiFont() {
    // The font has to be closed while SDL2_ttf is still running, so TTF_Quit comes last, and only
    // if this object's TTF_Init succeeded.
    if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
    if (ttfStarted_) TTF_Quit();
}

bool EmojiFont::Open(std::string& problem) {
    if (font_) return true;
    // Remembered apart from the font: when the font fails to open, a later call tries it again
    // without a second TTF_Init, which the destructor's single TTF_Quit would not balance.
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            problem = std::string("SDL2_ttf cannot start: ") + TTF_GetError();
            return false;
        }
        ttfStarted_ = true;
    }
    font_ = TTF_OpenFont(file_.string().c_str(), kEmojiBitmapPixels);
    if (!font_) {
        problem =
            "the emoji font '" + file_.string() + "' cannot be opened (" + TTF_GetError() +
            "); install fonts-noto-color-emoji (scripts/setup does), or name the font in COOKING_EMOJI_FONT";
        return false;
    }
    return true;
}

bool EmojiFont::GlyphPng(const std::string& text, std::string& png, std::string& problem) {
    // Only successes are cached; a text that failed is drawn again on the next call.
    if (auto it = glyphs_.find(text); it != glyphs_.end()) {
        png = it->second;
        return true;
    }
    if (!Open(problem)) return false;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font_), text.c_str(), white);
    if (!drawn) {
        problem = "the emoji '" + text + "' cannot be drawn: " + TTF_GetError();
        return false;
    }
    // RGBA32 means the byte order R, G, B, A on any machine, so alpha is at x * 4 + 3 in the scan
    // below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) {
        problem = std::string("the emoji cannot be converted: ") + SDL_GetError();
        return false;
    }
    // Trim the empty margin the line height leaves around the glyph, so the <image> box is the glyph.
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // The bounds start inside out (left = width, right = -1), so they stay that way only if no
    // pixel had any alpha. Both ends are inclusive: columns 10 to 20 make a glyph 11 wide.
    if (right < left) {
        SDL_FreeSurface(rgba);
        problem = "the emoji font has no glyph for '" + text + "'";
        return false;
    }
    RgbaImage glyph(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        std::copy_n(
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch + left * 4,
            static_cast<size_t>(glyph.Width()) * 4, glyph.Pixel(0, y - top));
    SDL_FreeSurface(rgba);
    if (!glyph.EncodePng(png, problem)) return false;
    glyphs_.emplace(text, png);
    return true;
}

std::string EmojiFont::Fingerprint() const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return {};
    uint64_t hash = 0xcbf29ce484222325ull;
    uint64_t size = 0;
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually fails for want of a full buffer but still delivers bytes, so they
        // are counted and hashed before the loop tests the stream. An empty file gives
        // "0-cbf29ce484222325".
        const std::streamsize n = in.gcount();
        for (std::streamsize i = 0; i < n; ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 0x100000001b3ull;
        }
        size += static_cast<uint64_t>(n);
    }
    return fmt::format("{}-{:016x}", size, hash);
}

}  // namespace Tools
