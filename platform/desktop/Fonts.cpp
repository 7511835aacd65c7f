/*
 * Picks the font files, opens them on demand at each size and style, and turns UTF-8 text into
 * ARGB surfaces. Open has to succeed first, because it sets the paths that FontFor loads from.
 * Rendering and measuring both go through FontForText, so they agree on the font, and it asks
 * FontFor for a cached face. Opened faces stay in faces_ until the destructor closes them, so
 * callers only borrow the pointers. Surfaces from Render and Outline belong to the caller.
 */
#include "platform/desktop/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Log.h"

namespace Platform {

namespace fs = std::filesystem;

// The option wins, then the environment variable, then the default file if it exists. Only the
// default is checked here; a bad path from elsewhere shows up when Open tries it.
fs::path Fonts::Choose(const fs::path& option) {
    if (!option.empty()) return option;
    if (const char* env = std::getenv("COOKING_GAME_FONT"); env && *env) return env;
    std::error_code ec;
    return fs::is_regular_file(kDefaultFontFile, ec) ? kDefaultFontFile : kFallbackFontFile;
}

Fonts::~Fonts() {
    for (Face& f : faces_)
        TTF_CloseFont(f.font);
}

bool Fonts::Open(const fs::path& file, std::string& problem) {
    TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 16);
    if (!probe) {
        problem = "the font '" + file.string() + "' cannot be opened (" + TTF_GetError() +
                  "); install fonts-comfortaa or fonts-dejavu-core, or name a TrueType font with --font or "
                  "COOKING_GAME_FONT";
        return false;
    }
    file_ = file;
    // The probe becomes the cached regular face at 16 pixels, so the destructor closes it too.
    faces_.push_back({16, false, false, probe});
    boldFile_ = BoldBeside(file);
    std::error_code ec;
    // When the main font is already the fallback, or the fallback is absent, fallbackFile_ stays
    // empty, and FontForText takes that as having no second font.
    if (file != kFallbackFontFile && fs::is_regular_file(kFallbackFontFile, ec)) {
        fallbackFile_ = kFallbackFontFile;
        fallbackBoldFile_ = BoldBeside(fallbackFile_);
    }
    return true;
}

fs::path Fonts::BoldBeside(const fs::path& file) {
    // DejaVuSans.ttf has DejaVuSans-Bold.ttf beside it, Comfortaa-Regular.ttf Comfortaa-Bold.ttf; other
    // fonts are emboldened by the library.
    std::string family = file.stem().string();
    // Without this cut, Comfortaa-Regular.ttf would lead to Comfortaa-Regular-Bold.ttf.
    if (family.ends_with("-Regular")) family.resize(family.size() - std::string_view("-Regular").size());
    const fs::path bold = file.parent_path() / (family + "-Bold" + file.extension().string());
    std::error_code ec;
    return fs::is_regular_file(bold, ec) ? bold : fs::path();
}

TTF_Font* Fonts::FontFor(int pixels, bool bold, bool fallback) {
    // Clamping comes before the lookup, so all sizes beyond a limit share one cached face.
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    for (const Face& f : faces_)
        if (f.pixels == pixels && f.bold == bold && f.fallback == fallback) return f.font;
    const fs::path& regular = fallback ? fallbackFile_ : file_;
    const fs::path& boldFile = fallback ? fallbackBoldFile_ : boldFile_;
    const fs::path& path = bold && !boldFile.empty() ? boldFile : regular;
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixels);
    // The addresses differ only when the bold file was picked, so a failed regular file is not
    // tried twice.
    if (!font && &path != &regular) font = TTF_OpenFont(regular.string().c_str(), pixels);
    if (!font) {
        Engine::Log::Error("font '{}' at {} px: {}", path.string(), pixels, TTF_GetError());
        return nullptr;
    }
    if (bold && boldFile.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    faces_.push_back({pixels, bold, fallback, font});
    return font;
}

TTF_Font* Fonts::FontForText(const char* text, int pixels, bool bold, bool plain) {
    if (plain && !fallbackFile_.empty())
        if (TTF_Font* font = FontFor(pixels, bold, true)) return font;
    TTF_Font* font = FontFor(pixels, bold);
    if (!font || fallbackFile_.empty()) return font;
    // Decodes UTF-8; a character the font lacks sends the whole string to the fallback, so a string
    // keeps one look.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t c = *p;
        int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        // Keeps the lead byte's payload bits. For the bytes c3 a9, extra is 1 and c becomes 3; the
        // next byte adds 29 hex, giving e9.
        c &= extra == 3 ? 0x07u : extra == 2 ? 0x0fu : extra == 1 ? 0x1fu : 0x7fu;
        ++p;
        // Stops at any byte that is not a continuation, including the closing zero, so a cut-off
        // sequence cannot run past the end.
        for (; extra > 0 && (*p & 0xc0) == 0x80; --extra, ++p)
            c = (c << 6) | (*p & 0x3fu);
        // Control characters such as a line break need no glyph and must not force the fallback.
        if (c < 0x20) continue;
        if (!TTF_GlyphIsProvided32(font, c)) {
            TTF_Font* other = FontFor(pixels, bold, true);
            // The first missing character decides: if the fallback lacks it as well, the main font
            // stays.
            return other && TTF_GlyphIsProvided32(other, c) ? other : font;
        }
    }
    return font;
}

SDL_Surface* Fonts::Render(const char* text, int pixels, bool bold, int wrapPixels, Engine::TextAlign align,
                           bool plain) {
    if (!text || !*text) return nullptr;
    TTF_Font* font = FontForText(text, pixels, bold, plain);
    if (!font) return nullptr;
    // Faces are shared through the cache, so the alignment is set again on each call.
    TTF_SetFontWrappedAlign(font, align == Engine::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Engine::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks only at line breaks in the text; negative widths are treated as 0.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(font, text, white, static_cast<uint32_t>(std::max(wrapPixels, 0)));
    if (!rendered) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return argb;
}

// Grows the text's alpha by a disc of radius r. The input must be 32-bit ARGB, as Render returns,
// and the result is r pixels larger on each side.
SDL_Surface* Fonts::Outline(const SDL_Surface& text, int pixels) {
    const int r = std::max(pixels, 1);
    const int w = text.w + 2 * r, h = text.h + 2 * r;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // A disc of offsets, each weighted by how much of its pixel lies inside the disc's edge.
    struct Offset {
        int dx, dy;
        float weight;
    };
    std::vector<Offset> disc;
    for (int dy = -r - 1; dy <= r + 1; ++dy)
        for (int dx = -r - 1; dx <= r + 1; ++dx) {
            // With r = 1 the centre weighs 1, a direct neighbour 0.5 and a diagonal one about
            // 0.09, which softens the edge.
            const float weight = std::clamp(
                static_cast<float>(r) + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)),
                0.0f, 1.0f);
            if (weight > 0) disc.push_back({dx, dy, weight});
        }
    const auto alphaAt = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= text.w || y >= text.h) return 0;
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(text.pixels) + y * text.pitch);
        return static_cast<float>(row[x] >> 24);
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            float a = 0;
            for (const Offset& o : disc) {
                // Subtracting r maps the larger picture back onto the text; the strongest weighted
                // alpha wins, so overlapping offsets do not add up.
                a = std::max(a, alphaAt(x - r + o.dx, y - r + o.dy) * o.weight);
                if (a >= 255) break;
            }
            row[x] = (static_cast<uint32_t>(std::lround(a)) << 24) | 0x00ffffffu;
        }
    }
    return out;
}

// Measures the text as a single line, without Render's wrapping. Returns false when no font opens
// or the library fails.
bool Fonts::Measure(const char* text, int pixels, bool bold, int& width, int& height, bool plain) {
    TTF_Font* font = FontForText(text, pixels, bold, plain);
    return font && TTF_SizeUTF8(font, text, &width, &height) == 0;
}

}  // namespace Platform
