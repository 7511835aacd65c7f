// Which typeface writes a string: the chosen font, DejaVu Sans for a character the chosen font lacks,
// and DejaVu Sans for plain text (the overlays' own look).

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/desktop/Fonts.h"
#include "platform/desktop/SdlLibraries.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
};

Size Rendered(Fonts& fonts, const char* text, bool plain) {
    SDL_Surface* s = fonts.Render(text, 40, false, 0, Engine::TextAlign::Center, plain);
    const Size size = s ? Size{s->w, s->h} : Size{};
    SDL_FreeSurface(s);
    return size;
}

TEST(Fonts, ACharacterTheFontLacksAndPlainTextAreWrittenInTheFallback) {
    std::error_code ec;
    if (!fs::is_regular_file(Fonts::kDefaultFontFile, ec) ||
        !fs::is_regular_file(Fonts::kFallbackFontFile, ec))
        GTEST_SKIP() << "needs both " << Fonts::kDefaultFontFile << " and " << Fonts::kFallbackFontFile;
    SdlLibraries libraries;
    std::string problem;
    ASSERT_TRUE(libraries.Open(0, problem)) << problem;
    Fonts game, fallback;
    ASSERT_TRUE(game.Open(Fonts::kDefaultFontFile, problem)) << problem;
    ASSERT_TRUE(fallback.Open(Fonts::kFallbackFontFile, problem)) << problem;

    // A tick (U+2714) is not in the game's font.
    EXPECT_EQ(Rendered(game, "Done \u2714", false), Rendered(fallback, "Done \u2714", false));
    EXPECT_EQ(Rendered(game, "Settings", true), Rendered(fallback, "Settings", false)) << "plain text";
    EXPECT_NE(Rendered(game, "Settings", false), Rendered(fallback, "Settings", false))
        << "the game's own text keeps the game's font";
}

}  // namespace
}  // namespace Platform
