/*
 * Turns SVG sources into PNG files. WriteAll lists the sources and passes each to Render, which
 * reads the text, has Prepare embed the shared style and the referenced pictures, settles the
 * pixel size and hands the result to SvgRasterizer. A reference to another source leads back into
 * Render, so this path is recursive and nesting_ bounds it. The style text and the emoji font are
 * loaded on first use and kept for later pictures. Failures travel up as false, with the message
 * in problem.
 */
#include "tools/SpriteGenerator/SpriteGenerator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include <glib.h>
#include <nlohmann/json.hpp>

#include "tools/SpriteGenerator/EmojiFont.h"
#include "tools/SpriteGenerator/SvgRasterizer.h"

namespace Tools {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// An empty file counts as read and gives an empty text; false means that the file could not be
// opened.
bool SpriteToolReadText(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return true;
}

// Where the opening <svg ...> tag ends (just past its '>'), or npos.
size_t SpriteToolEndOfSvgTag(const std::string& svg) {
    size_t at = 0;
    // The character after the name must end it, so a longer element name that merely starts with
    // "<svg" is passed over and the search goes on behind it.
    while ((at = svg.find("<svg", at)) != std::string::npos) {
        const char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
        if (next == ' ' || next == '>' || next == '\n' || next == '\t' || next == '\r') break;
        at += 4;
    }
    if (at == std::string::npos) return at;
    const size_t close = svg.find('>', at);
    return close == std::string::npos ? close : close + 1;
}

// Anything but a number gives 0, which the caller's test for positive sizes then rejects.
// Fractions are rounded, so 127.5 gives 128, while 0.4 gives 0 and is rejected too.
int SpriteToolPixels(const json& v) {
    return v.is_number() ? static_cast<int>(std::lround(v.get<double>())) : 0;
}

}  // namespace

SpriteGenerator::SpriteGenerator(fs::path assets) : assets_(std::move(assets)) {}

// Defined here because the header only declares EmojiFont, and unique_ptr needs the complete type
// to delete it.
SpriteGenerator::~SpriteGenerator() = default;

std::vector<SpriteGenerator::Source> SpriteGenerator::Sources(std::string_view prefix) const {
    std::vector<Source> sources;
    const fs::path art = assets_ / "Art";
    std::error_code ec;
    if (!fs::is_directory(art, ec)) return sources;
    // If the folder cannot be opened, the iterator starts out equal to the end iterator and the
    // list stays empty.
    for (auto it = fs::recursive_directory_iterator(art, ec); it != fs::recursive_directory_iterator();
         ++it) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        fs::path relative = fs::relative(it->path(), art);
        if (*relative.begin() == "Style") continue;
        relative.replace_extension();
        // The generic form has forward slashes on every platform, so prefixes and sprite names
        // compare the same everywhere.
        const std::string resource = relative.generic_string();
        // This compares plain text, not whole folder names: the prefix "Sprites/Apple" also
        // selects "Sprites/ApplePie/FlourBox".
        if (resource.rfind(prefix, 0) != 0) continue;
        sources.push_back({resource, it->path(), assets_ / (resource + ".png")});
    }
    // Directory iteration has no defined order; sorting makes the order of drawing and logging
    // repeatable.
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.resourcePath < b.resourcePath; });
    return sources;
}

bool SpriteGenerator::LoadStyle(std::string& problem) {
    if (styleLoaded_) return true;
    const fs::path file = assets_ / "Art" / "Style" / "defs.svg";
    std::string text;
    if (!SpriteToolReadText(file, text)) {
        problem = file.string() + ": the shared style cannot be read";
        return false;
    }
    const size_t begin = SpriteToolEndOfSvgTag(text);
    const size_t end = text.rfind("</svg>");
    // The last test also protects the subtraction below, which is unsigned and would wrap around
    // if the closing tag came before the end of the opening one.
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        problem = file.string() + ": the shared style is not one <svg> element";
        return false;
    }
    style_ = text.substr(begin, end - begin);
    styleLoaded_ = true;
    return true;
}

// Created on the first request, so a run whose pictures hold no emoji never constructs the font.
EmojiFont& SpriteGenerator::Emoji() {
    if (!emoji_) emoji_ = std::make_unique<EmojiFont>(EmojiFont::DefaultFile());
    return *emoji_;
}

bool SpriteGenerator::Prepare(const std::string& svg, std::string& prepared, bool& usesEmoji,
                              std::string& problem) {
    if (!LoadStyle(problem)) return false;
    const size_t styleAt = SpriteToolEndOfSvgTag(svg);
    if (styleAt == std::string::npos) {
        problem = "no <svg> element";
        return false;
    }
    // The style goes in directly after the opening tag, ahead of the document's own content.
    // References inside the style are replaced as well, because the loop below scans the combined
    // text.
    std::string text = svg.substr(0, styleAt) + style_ + svg.substr(styleAt);
    usesEmoji = false;
    prepared.clear();
    // Each href="emoji:X" or href="art:PATH" (also xlink:href) becomes a PNG data address.
    size_t last = 0;
    // Text between replacements is copied in pieces, and last marks where the next piece starts.
    // In <image href="emoji:X"/> the match is at 7, value is 13 and close is 20: characters 0 to
    // 12 are copied, the data address follows, and the next piece starts with the closing quote at
    // 20.
    for (size_t at = text.find("href=\""); at != std::string::npos; at = text.find("href=\"", at)) {
        const size_t value = at + 6;
        const size_t close = text.find('"', value);
        if (close == std::string::npos) break;
        // A view into text, which stays valid because the loop writes to prepared only.
        const std::string_view href(text.data() + value, close - value);
        std::string png;
        if (href.starts_with("emoji:")) {
            if (!Emoji().GlyphPng(std::string(href.substr(6)), png, problem)) return false;
            usesEmoji = true;
        } else if (href.starts_with("art:")) {
            if (!ReferencedPicturePng(std::string(href.substr(4)), png, usesEmoji, problem)) return false;
        } else {
            // Other references, such as "#gradient", are left as they are; last does not move, so
            // they are copied with the next piece.
            at = close;
            continue;
        }
        // GLib allocates this string, so it must be released with g_free after it has been copied.
        gchar* base64 = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
        prepared.append(text, last, value - last);
        prepared += "data:image/png;base64,";
        prepared += base64;
        g_free(base64);
        last = close;
        at = close;
    }
    prepared.append(text, last);
    return true;
}

bool SpriteGenerator::ReferencedPicturePng(const std::string& resourcePath, std::string& png, bool& usesEmoji,
                                           std::string& problem) {
    // The PNG path stays empty because Render does not use it; the picture is only embedded in the
    // one that refers to it.
    const Source source{resourcePath, assets_ / "Art" / (resourcePath + ".svg"), {}};
    std::error_code ec;
    if (!fs::is_regular_file(source.svgFile, ec)) {
        problem = "'art:" + resourcePath + "' names no source (" + source.svgFile.string() + ")";
        return false;
    }
    // The outermost picture is drawn at nesting 0, so a chain of four references below it works
    // and a fifth is refused. This is also what ends a source that refers to itself.
    if (nesting_ >= kMaxNesting) {
        problem = "'art:" + resourcePath + "' nests sources more than " + std::to_string(kMaxNesting) +
                  " deep (does a source use itself?)";
        return false;
    }
    ++nesting_;
    Picture picture;
    const bool drawn = Render(source, picture, problem);
    // Lowered before the result is tested, so a failed drawing does not leave the count raised for
    // later pictures.
    --nesting_;
    if (!drawn) return false;
    // Emoji use is passed upwards, so a picture counts as using emoji even when only a nested
    // source holds one.
    usesEmoji = usesEmoji || picture.usesEmoji;
    return picture.image.EncodePng(png, problem);
}

bool SpriteGenerator::DescribedSize(const Source& source, int& width, int& height,
                                    std::string& problem) const {
    const fs::path resource(source.resourcePath);
    const std::string name = resource.filename().string();
    const fs::path own = assets_ / (source.resourcePath + ".sprite.json");
    const fs::path catalog = assets_ / resource.parent_path() / "sprites.json";
    // The sprite's own file is asked first, then the folder's catalogue. A missing file, entry or
    // pixelSize moves on to the next, but invalid JSON or a bad size ends the search with a
    // message.
    for (const fs::path& file : {own, catalog}) {
        std::string text;
        if (!SpriteToolReadText(file, text)) continue;
        json doc = json::parse(text, nullptr, false);
        if (doc.is_discarded()) {
            problem = file.string() + ": not valid JSON";
            return false;
        }
        const json* entry = &doc;
        // The catalogue holds one entry per sprite, keyed by the last part of the resource path,
        // while the sprite's own file is the entry itself.
        if (file == catalog) {
            auto it = doc.find(name);
            if (it == doc.end()) continue;
            entry = &*it;
        }
        auto size = entry->find("pixelSize");
        if (size == entry->end()) continue;
        if (!size->is_array() || size->size() != 2 || SpriteToolPixels((*size)[0]) <= 0 ||
            SpriteToolPixels((*size)[1]) <= 0) {
            problem = file.string() + ": sprite '" + name + "': pixelSize must be two positive numbers";
            return false;
        }
        width = SpriteToolPixels((*size)[0]);
        height = SpriteToolPixels((*size)[1]);
        return true;
    }
    return false;
}

bool SpriteGenerator::Render(const Source& source, Picture& picture, std::string& problem) {
    std::string svg;
    if (!SpriteToolReadText(source.svgFile, svg)) {
        problem = source.svgFile.string() + ": cannot be read";
        return false;
    }
    std::string prepared;
    if (!Prepare(svg, prepared, picture.usesEmoji, problem)) {
        problem = source.svgFile.string() + ": " + problem;
        return false;
    }
    int width = 0, height = 0;
    if (!DescribedSize(source, width, height, problem)) {
        // False with an empty problem means that no description gives a size, and only then is the
        // document's own size used. Callers must therefore pass in an empty problem, or this case
        // would count as a failure.
        if (!problem.empty()) return false;
        double w = 0, h = 0;
        if (!SvgRasterizer::NaturalSize(prepared, w, h, problem)) {
            problem = source.svgFile.string() + ": " + problem;
            return false;
        }
        width = static_cast<int>(std::lround(w));
        height = static_cast<int>(std::lround(h));
    }
    if (!SvgRasterizer::Render(prepared, width, height, source.svgFile.string(), picture.image, problem))
        return false;
    // Runs for nested pictures too, before they are encoded for embedding.
    picture.image.BleedEdges(kBleedRings);
    return true;
}

std::string SpriteGenerator::RecordedEmojiFingerprint() const {
    std::string text;
    if (!SpriteToolReadText(assets_ / "Art" / "Style" / "EmojiFont.json", text)) return {};
    json doc = json::parse(text, nullptr, false);
    // A file that is not valid JSON parses to a discarded value, which is not an object, so it
    // ends here as well.
    if (!doc.is_object() || !doc.contains("fingerprint") || !doc["fingerprint"].is_string()) return {};
    return doc["fingerprint"].get<std::string>();
}

bool SpriteGenerator::WriteAll(std::string_view prefix, std::ostream& log, std::string& problem) {
    const std::vector<Source> sources = Sources(prefix);
    if (sources.empty()) {
        problem = "no sources under " + (assets_ / "Art").string() +
                  (prefix.empty() ? "" : " for '" + std::string(prefix) + "'");
        return false;
    }
    bool emojiUsed = false;
    for (const Source& source : sources) {
        Picture picture;
        // The first failure stops the run; pictures written before it stay on disk and the
        // fingerprint is not recorded.
        if (!Render(source, picture, problem)) return false;
        std::error_code ec;
        fs::create_directories(source.pngFile.parent_path(), ec);
        if (!picture.image.WritePng(source.pngFile, problem)) return false;
        emojiUsed = emojiUsed || picture.usesEmoji;
        log << source.resourcePath << " " << picture.image.Width() << "x" << picture.image.Height()
            << (picture.usesEmoji ? " (emoji)" : "") << "\n";
    }
    // A run that draws no emoji leaves an existing record untouched.
    if (emojiUsed) {
        const json record = {{"font", Emoji().File().filename().string()},
                             {"fingerprint", Emoji().Fingerprint()}};
        std::ofstream out(assets_ / "Art" / "Style" / "EmojiFont.json", std::ios::binary | std::ios::trunc);
        out << record.dump(2) << "\n";
        // A file that could not be opened has already put the stream in a failed state, so this
        // test catches that too.
        if (!out) {
            problem = "the emoji font's fingerprint cannot be written";
            return false;
        }
    }
    return true;
}

}  // namespace Tools
