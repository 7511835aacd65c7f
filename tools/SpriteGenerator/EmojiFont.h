#pragma once
// EmojiFont: colour emoji glyphs from Debian's Noto Color Emoji font, drawn by SDL2_ttf at the font's
// bitmap size and handed out as PNG files, so a sprite source can place one as an <image>. librsvg
// would draw such a glyph as SVG text in black, hence the bitmap. Opened only when a source uses one.

#include <filesystem>
#include <map>
#include <string>

namespace Tools {

class EmojiFont {
public:
    // The font file: COOKING_EMOJI_FONT when set, else the Debian package's file.
    static std::filesystem::path DefaultFile();

    explicit EmojiFont(std::filesystem::path file) : file_(std::move(file)) {}
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // The glyphs of `text` (one emoji, UTF-8) as a PNG file, trimmed to what the glyph covers.
    bool GlyphPng(const std::string& text, std::string& png, std::string& problem);
    // Tells one version of the font file from another: its size and a 64-bit FNV-1a hash of its bytes,
    // as "SIZE-HEX". Empty when the file cannot be read.
    std::string Fingerprint() const;

private:
    bool Open(std::string& problem);

    std::filesystem::path file_;
    void* font_ = nullptr;  // TTF_Font, kept out of this header
    bool ttfStarted_ = false;
    std::map<std::string, std::string> glyphs_;
};

}  // namespace Tools
