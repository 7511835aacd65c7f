// The shipped pictures: each is what make-sprites draws from its source (within a small tolerance, so
// that a newer librsvg or Cairo does not fail the build), and the tool's own guarantees: clean edges,
// the shared style, emoji glyphs, and errors that name the file.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"
#include "tools/SpriteGenerator/EmojiFont.h"
#include "tools/SpriteGenerator/RgbaImage.h"
#include "tools/SpriteGenerator/SpriteGenerator.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

fs::path ShippedAssets() {
    return Testing::TestGame::SourceDir() / "assets";
}

// Creates the parent folders first, so a test can name a nested path directly. Binary mode writes
// the text unchanged.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A small assets folder with the shipped style and the given sources.
struct ArtFolder {
    // Owns the folder, so the files last as long as this object; a generator working on Path()
    // must not be used after it.
    Testing::TempDirectory temp;
    explicit ArtFolder(std::initializer_list<std::pair<std::string, std::string>> files) {
        fs::create_directories(temp.Path() / "Art" / "Style");
        // The shared style is copied from the shipped assets, so classes such as "red" in a test's
        // source resolve as they do for real pictures.
        fs::copy_file(ShippedAssets() / "Art" / "Style" / "defs.svg",
                      temp.Path() / "Art" / "Style" / "defs.svg");
        for (const auto& [name, text] : files)
            WriteText(temp.Path() / name, text);
    }
    const fs::path& Path() const { return temp.Path(); }
};

TEST(SpriteGenerator, EveryShippedPictureIsWhatItsSourceMakes) {
    SpriteGenerator generator(ShippedAssets());
    const auto sources = generator.Sources();
    // With no sources the loop would check nothing and the test would pass.
    ASSERT_FALSE(sources.empty());
    const std::string fontNow = generator.Emoji().Fingerprint();
    // An empty fingerprint means no emoji font was found, so it must not count as a match even if
    // the recorded one is empty too.
    const bool sameEmojiFont = !fontNow.empty() && fontNow == generator.RecordedEmojiFingerprint();
    for (const SpriteGenerator::Source& source : sources) {
        SpriteGenerator::Picture made;
        std::string problem;
        if (!generator.Render(source, made, problem)) {
            // Without the recorded emoji font the glyph pictures cannot be made here; the others must.
            EXPECT_FALSE(sameEmojiFont) << problem;
            continue;
        }
        // Another font draws different glyphs, so comparing this picture would report a change
        // that its source does not have.
        if (made.usesEmoji && !sameEmojiFont) continue;
        RgbaImage shipped;
        ASSERT_TRUE(shipped.ReadPng(source.pngFile, problem))
            << source.resourcePath << ": " << problem << " (run make-sprites --assets assets)";
        // A size mismatch is only an EXPECT, so the loop goes on and one run reports every picture
        // that is out of date. An unreadable PNG stops the test, as there is nothing to compare.
        const RgbaImage::Difference d = RgbaImage::Compare(made.image, shipped);
        EXPECT_FALSE(d.sizeDiffers) << source.resourcePath << ": the picture is " << shipped.Width() << " x "
                                    << shipped.Height() << ", its source makes " << made.image.Width()
                                    << " x " << made.image.Height() << " (run make-sprites --assets assets)";
        // The two limits complement each other: the mean bounds the overall drift, while the share
        // of large differences, at most 5 in 1000, catches a small area that is plainly wrong but
        // hardly moves the mean.
        EXPECT_LE(d.meanAbsolute, 1.0) << source.resourcePath << " differs from what its source makes";
        EXPECT_LE(d.largeShare, 0.005) << source.resourcePath << " differs from what its source makes";
    }
}

// Box gets its size from sprites.json and Free from its own width and height, which covers both
// ways a size is found. A source at Art/Sprites/T/Box.svg is written to Sprites/T/Box.png.
TEST(SpriteGenerator, DrawsAtTheDescribedSizeWithTheSharedStyleAndCleanEdges) {
    ArtFolder art(
        {{"Sprites/T/sprites.json", R"({"Box": {"pixelSize": [40, 20]}})"},
         {"Art/Sprites/T/Box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">)"
                                   R"(<rect class="red" x="10" y="0" width="20" height="20"/></svg>)"},
         // No description: the document's own size.
         {"Art/Sprites/T/Free.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"><rect width="12" height="8" fill="#00ff00"/></svg>)"}});
    SpriteGenerator generator(art.Path());
    std::ostringstream log;
    std::string problem;
    ASSERT_TRUE(generator.WriteAll("", log, problem)) << problem;

    RgbaImage box;
    ASSERT_TRUE(box.ReadPng(art.Path() / "Sprites" / "T" / "Box.png", problem)) << problem;
    ASSERT_EQ(box.Width(), 40);
    ASSERT_EQ(box.Height(), 20);
    // The rectangle covers x from 10 to 30, so (20, 10) lies well inside it, away from blended
    // edge pixels.
    const uint8_t* inside = box.Pixel(20, 10);
    EXPECT_EQ(inside[3], 255);
    EXPECT_GT(inside[0], 200) << "the palette's red comes from the shared style";
    // Transparent pixels beside the edge carry the edge's colour, not black.
    const uint8_t* outside = box.Pixel(8, 10);
    // x = 8 is two pixels left of the edge at 10: fully transparent, yet with the same red and
    // green as the inside. Otherwise filtering a scaled sprite would mix a dark fringe into its
    // border.
    EXPECT_EQ(outside[3], 0);
    EXPECT_EQ(outside[0], inside[0]);
    EXPECT_EQ(outside[1], inside[1]);

    RgbaImage free;
    ASSERT_TRUE(free.ReadPng(art.Path() / "Sprites" / "T" / "Free.png", problem)) << problem;
    EXPECT_EQ(free.Width(), 12);
    EXPECT_EQ(free.Height(), 8);
    EXPECT_NE(log.str().find("Sprites/T/Free 12x8"), std::string::npos) << log.str();
}

TEST(SpriteGenerator, AnEmojiImageIsTheColourGlyph) {
    EmojiFont font(EmojiFont::DefaultFile());
    // An empty fingerprint is how a missing font shows; the test is then skipped, since no glyph
    // could be drawn.
    if (font.Fingerprint().empty()) GTEST_SKIP() << "no emoji font on this machine";
    ArtFolder art(
        {{"Art/Sprites/T/Apple.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                     R"(<image href="emoji:🍎" x="0" y="0" width="64" height="64"/></svg>)"}});
    SpriteGenerator generator(art.Path());
    SpriteGenerator::Picture picture;
    std::string problem;
    ASSERT_TRUE(generator.Render(generator.Sources().at(0), picture, problem)) << problem;
    EXPECT_TRUE(picture.usesEmoji);
    // A point just below the centre of the 64 x 64 picture, where the apple's body is.
    const uint8_t* middle = picture.image.Pixel(32, 36);
    EXPECT_GT(middle[3], 200);
    // A glyph drawn in plain black would have nearly equal red and green, so the margin of 60
    // tells a colour glyph from an outline filled with black.
    EXPECT_GT(middle[0], middle[1] + 60) << "a red apple, not a black one";
}

// An "art:" reference is a path under Art without its extension, so "art:Cards/Open" means
// Art/Cards/Open.svg. Loop refers to itself to test the guard against endless nesting.
TEST(SpriteGenerator, APictureCanBeBuiltOnAnotherSource) {
    ArtFolder art(
        {{"Art/Cards/Open.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                R"(<rect width="10" height="10" fill="#ff0000"/></svg>)"},
         {"Art/Cards/Locked.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                                  R"(<image href="art:Cards/Open" width="20" height="20"/></svg>)"},
         {"Art/Cards/Loop.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                                R"(<image href="art:Cards/Loop" width="4" height="4"/></svg>)"}});
    SpriteGenerator generator(art.Path());
    SpriteGenerator::Picture locked;
    std::string problem;
    ASSERT_TRUE(generator.Render({"Cards/Locked", art.Path() / "Art/Cards/Locked.svg", {}}, locked, problem))
        << problem;
    // Locked draws no shape of its own, so opaque red in its middle can only come from Open,
    // scaled from 10 x 10 to 20 x 20.
    EXPECT_EQ(locked.image.Pixel(10, 10)[0], 255);
    EXPECT_EQ(locked.image.Pixel(10, 10)[3], 255);
    SpriteGenerator::Picture loop;
    // The self-reference has to end in an error that mentions nesting, not in unbounded recursion.
    EXPECT_FALSE(generator.Render({"Cards/Loop", art.Path() / "Art/Cards/Loop.svg", {}}, loop, problem));
    EXPECT_NE(problem.find("nests"), std::string::npos) << problem;
}

// The file named must be the one at fault, which is not always the picture's source: in the "bad
// size" case the SVG is valid and the zero width stands in sprites.json.
TEST(SpriteGenerator, ProblemsNameTheFile) {
    struct Case {
        const char* what;
        std::pair<std::string, std::string> file;
        const char* named;
    };
    const Case cases[] = {
        {"not SVG",
         {"Art/Sprites/T/Bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\""},
         "Bad.svg"},
        {"no size", {"Art/Sprites/T/Bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"}, "Bad.svg"},
        {"bad size",
         {"Art/Sprites/T/Bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>"},
         "sprites.json"},
        {"unknown emoji",
         {"Art/Sprites/T/Bad.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><image "
          "href=\"emoji:x\"/></svg>"},
         "Bad.svg"},
    };
    for (const Case& c : cases) {
        ArtFolder art({c.file});
        // The label selects this extra file, so renaming the case without changing this line would
        // leave a valid 4 x 4 picture and no problem to report.
        if (std::string(c.what) == "bad size")
            WriteText(art.Path() / "Sprites/T/sprites.json", R"({"Bad": {"pixelSize": [0, 3]}})");
        SpriteGenerator generator(art.Path());
        std::ostringstream log;
        std::string problem;
        EXPECT_FALSE(generator.WriteAll("", log, problem)) << c.what;
        // Only the file name is looked for, so the wording of the messages can change freely.
        EXPECT_NE(problem.find(c.named), std::string::npos) << c.what << ": " << problem;
    }
}

}  // namespace
}  // namespace Tools
