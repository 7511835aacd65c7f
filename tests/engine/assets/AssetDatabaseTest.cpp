// Sprite and clip descriptions through the real asset database: a folder's catalog is read once per
// database and forgotten with it, descriptions beside an asset win, a broken catalog names itself
// for every asset that looks in it, and sprite borders are read and checked.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Catalog(int appleWidth, int pearWidth) {
    return "{\"Apple\": {\"pixelSize\": [" + std::to_string(appleWidth) +
           ", 10]}, \"Pear\": {\"pixelSize\": [" + std::to_string(pearWidth) + ", 10]}}";
}

TEST(AssetDatabaseCatalogs, ACatalogIsReadOncePerDatabaseAndAgainAfterClear) {
    Testing::TempDirectory root;
    const fs::path catalog = root.Path() / "Sprites" / "sprites.json";
    WriteFile(catalog, Catalog(10, 20));
    AssetDatabase assets({root.Path()});
    const Sprite* apple = assets.LoadSprite("Sprites/Apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->pixelSize.x, 10);

    // A designer rewrites the catalog while the game runs: this database keeps what it read.
    WriteFile(catalog, Catalog(11, 21));
    const Sprite* pear = assets.LoadSprite("Sprites/Pear");
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->pixelSize.x, 20) << "the catalog parsed for Apple serves Pear";

    // Tools that rewrite files clear the database; the catalog is then read again.
    assets.Clear();
    EXPECT_EQ(assets.LoadSprite("Sprites/Pear")->pixelSize.x, 21);
    EXPECT_EQ(assets.LoadSprite("Sprites/Apple")->pixelSize.x, 11);

    // A new database reads the files afresh.
    WriteFile(catalog, Catalog(12, 22));
    AssetDatabase fresh({root.Path()});
    EXPECT_EQ(fresh.LoadSprite("Sprites/Pear")->pixelSize.x, 22);
}

TEST(AssetDatabaseCatalogs, DescriptionsBesideTheAssetWinAndRootsAreSearchedInOrder) {
    Testing::TempDirectory overlay, shipped;
    WriteFile(shipped.Path() / "Sprites" / "sprites.json", Catalog(10, 20));
    WriteFile(overlay.Path() / "Sprites" / "Apple.sprite.json", "{\"pixelSize\": [30, 10]}");
    WriteFile(shipped.Path() / "Sounds" / "clips.json", "{\"Ding\": {\"length\": 1.5}}");
    AssetDatabase assets({overlay.Path(), shipped.Path()});
    EXPECT_EQ(assets.LoadSprite("Sprites/Apple")->pixelSize.x, 30) << "its own description";
    EXPECT_EQ(assets.LoadSprite("Sprites/Pear")->pixelSize.x, 20) << "the shipped catalog";
    EXPECT_EQ(assets.LoadSprite("Sprites/Plum"), nullptr) << "in no catalog and no file";
    const AudioClip* ding = assets.LoadAudioClip("Sounds/Ding");
    ASSERT_NE(ding, nullptr);
    EXPECT_EQ(ding->length, 1.5f) << "clips have catalogs too";
}

TEST(AssetDatabaseCatalogs, ABrokenCatalogIsReportedForEveryAssetThatLooksInIt) {
    Testing::TempDirectory root;
    WriteFile(root.Path() / "Sprites" / "sprites.json", "{\"Apple\": {\"pixelSize\": [10, 10]}");
    AssetDatabase assets({root.Path()});
    Testing::LogCapture log;
    for (const char* path : {"Sprites/Apple", "Sprites/Pear"}) {
        log.Clear();
        EXPECT_EQ(assets.LoadSprite(path), nullptr) << path;
        ASSERT_EQ(log.Errors().size(), 1u) << path;
        EXPECT_NE(log.Errors()[0].find("Sprites/sprites.json: not valid JSON"), std::string::npos)
            << path << ": " << log.Errors()[0];
    }
}

// A sprite's nine-slice border: one number for every side or four (left, bottom, right, top); a wrong
// one is reported with the catalog and the sprite, and the sprite is not made.
TEST(AssetDatabaseCatalogs, ASpriteBorderIsOneNumberOrFourAndFitsThePicture) {
    Testing::TempDirectory root;
    WriteFile(root.Path() / "Sprites" / "sprites.json",
              R"({"Even": {"pixelSize": [100, 80], "border": 12},
                  "Sides": {"pixelSize": [100, 80], "border": [10, 20, 30, 40]},
                  "Plain": {"pixelSize": [100, 80]},
                  "Three": {"pixelSize": [100, 80], "border": [1, 2, 3]},
                  "Negative": {"pixelSize": [100, 80], "border": -1},
                  "Wide": {"pixelSize": [100, 80], "border": [60, 0, 60, 0]}})");
    AssetDatabase assets({root.Path()});
    const Sprite* even = assets.LoadSprite("Sprites/Even");
    ASSERT_NE(even, nullptr);
    EXPECT_EQ(even->border.left, 12);
    EXPECT_EQ(even->border.top, 12);
    const Sprite* sides = assets.LoadSprite("Sprites/Sides");
    ASSERT_NE(sides, nullptr);
    EXPECT_EQ(sides->border.left, 10);
    EXPECT_EQ(sides->border.bottom, 20);
    EXPECT_EQ(sides->border.right, 30);
    EXPECT_EQ(sides->border.top, 40);
    ASSERT_NE(assets.LoadSprite("Sprites/Plain"), nullptr);
    EXPECT_TRUE(assets.LoadSprite("Sprites/Plain")->border.IsZero());

    Testing::LogCapture log;
    for (const char* wrong : {"Sprites/Three", "Sprites/Negative", "Sprites/Wide"}) {
        log.Clear();
        EXPECT_EQ(assets.LoadSprite(wrong), nullptr) << wrong;
        ASSERT_EQ(log.Errors().size(), 1u) << wrong;
        EXPECT_NE(log.Errors()[0].find("Sprites/sprites.json"), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find("border"), std::string::npos) << log.Errors()[0];
    }
}

}  // namespace
}  // namespace Engine
