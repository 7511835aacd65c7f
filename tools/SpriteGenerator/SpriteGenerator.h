#pragma once
// SpriteGenerator: makes the game's pictures from their vector sources. Every SVG file under
// <assets>/Art (but Art/Style) is the source of one sprite: Art/Sprites/ApplePie/FlourBox.svg becomes
// Sprites/ApplePie/FlourBox.png beside the sprite's description. The picture has the pixel size that
// description gives (the folder's sprites.json entry or <name>.sprite.json), or else the document's own.
//
// Before drawing, the shared style (the children of Art/Style/defs.svg: palette and outline classes,
// gradients, filters) is put into each document, and every <image href="emoji:X"> becomes the colour
// emoji X drawn from the emoji font. Transparent pixels get the colour of their neighbours, so edges
// stay clean when a renderer filters without premultiplied alpha. <image href="art:LevelCards/Level3">
// places another source's picture (a locked card over its card, a state over the one before it).

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/SpriteGenerator/RgbaImage.h"

namespace Tools {

class EmojiFont;

class SpriteGenerator {
public:
    struct Source {
        std::string resourcePath;       // "Sprites/ApplePie/FlourBox"
        std::filesystem::path svgFile;  // <assets>/Art/Sprites/ApplePie/FlourBox.svg
        std::filesystem::path pngFile;  // <assets>/Sprites/ApplePie/FlourBox.png
    };
    struct Picture {
        RgbaImage image;
        bool usesEmoji = false;
    };

    // `assets` is the folder that holds Art/ and the sprites' folders.
    explicit SpriteGenerator(std::filesystem::path assets);
    ~SpriteGenerator();

    // Every source whose resource path starts with `prefix`, in path order.
    std::vector<Source> Sources(std::string_view prefix = {}) const;
    bool Render(const Source& source, Picture& picture, std::string& problem);
    // Renders and writes the pictures of every source under `prefix`; one line per picture to `log`.
    // Records the emoji font's fingerprint (Art/Style/EmojiFont.json) when a picture used it.
    bool WriteAll(std::string_view prefix, std::ostream& log, std::string& problem);

    // The document as it is drawn: the shared style inside, emoji replaced.
    bool Prepare(const std::string& svg, std::string& prepared, bool& usesEmoji, std::string& problem);
    // The pixel size a sprite description gives this source, or false when none does.
    bool DescribedSize(const Source& source, int& width, int& height, std::string& problem) const;

    EmojiFont& Emoji();
    // The fingerprint recorded with the shipped pictures, empty when none is.
    std::string RecordedEmojiFingerprint() const;

    static constexpr int kBleedRings = 4;
    static constexpr int kMaxNesting = 4;

private:
    bool LoadStyle(std::string& problem);
    // Another source's picture, drawn at its own size, as a PNG file.
    bool ReferencedPicturePng(const std::string& resourcePath, std::string& png, bool& usesEmoji,
                              std::string& problem);

    std::filesystem::path assets_;
    std::string style_;
    bool styleLoaded_ = false;
    std::unique_ptr<EmojiFont> emoji_;
    int nesting_ = 0;
};

}  // namespace Tools
