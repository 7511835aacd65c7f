// Sprite and clip descriptions through the real asset database: a folder's catalog is read once per
// database and forgotten with it, descriptions beside an asset win, and a broken catalog names itself
// for every asset that looks in it. Sound files give their length from their headers.
// database and forgotten with it, descriptions beside an asset win, a broken catalog names itself
// for every asset that looks in it, and sprite borders are read and checked.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflection/TypeBuilder.h"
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

struct AssetTestRecord {
    ENGINE_RECORD(AssetTestRecord)
    static void Describe(TypeBuilder<AssetTestRecord>& t) {
        t.Field("name", &AssetTestRecord::name)
            .Field("seconds", &AssetTestRecord::seconds)
            .Field("counts", &AssetTestRecord::counts);
    }
    std::string name = "none";
    float seconds = 2.5f;
    std::vector<int> counts = {1, 2};
};
ENGINE_REGISTER_RECORD(AssetTestRecord)

TEST(AssetDatabaseRecords, OneBadFieldKeepsItsDefaultIsNamedAndTheOthersLoad) {
    Testing::TempDirectory root;
    // "counts" fails half-way through its list: the record keeps the default list, not a part of the new one.
    WriteFile(root.Path() / "Configurations" / "Kitchen.json",
              R"({"name": "Soup", "seconds": "long", "counts": [7, 8, "nine"]})");
    Testing::LogCapture log;
    AssetDatabase assets({root.Path()});
    const RecordAsset* record = assets.LoadRecord("Configurations/Kitchen", AssetTestRecord::StaticType());
    ASSERT_NE(record, nullptr) << "the record loads";
    const auto& data = *static_cast<const AssetTestRecord*>(record->Data());
    EXPECT_EQ(data.name, "Soup") << "the good field";
    EXPECT_EQ(data.seconds, 2.5f) << "the bad field keeps its default";
    EXPECT_EQ(data.counts, (std::vector<int>{1, 2})) << "a list that failed half-way keeps its default";
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    for (const char* field : {"seconds", "counts"}) {
        bool named = false;
        for (const std::string& e : errors)
            named = named || (e.find("Configurations/Kitchen.json") != std::string::npos &&
                              e.find(field) != std::string::npos);
        EXPECT_TRUE(named) << field;
    }
}

std::string LittleEndian(uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

// A PCM WAV: 8,000 bytes a second, `extra` bytes of another chunk before the data, `dataBytes` of data
// announced and `present` of them in the file.
std::string Wav(size_t extra, uint32_t dataBytes, size_t present) {
    std::string fmt = "fmt " + LittleEndian(16, 4) + LittleEndian(1, 2) + LittleEndian(1, 2) +
                      LittleEndian(8000, 4) + LittleEndian(8000, 4) + LittleEndian(1, 2) + LittleEndian(8, 2);
    std::string other = extra ? "LIST" + LittleEndian(extra, 4) + std::string(extra, 'x') : "";
    std::string data = "data" + LittleEndian(dataBytes, 4) + std::string(present, '\x80');
    std::string body = "WAVE" + fmt + other + data;
    return "RIFF" + LittleEndian(body.size(), 4) + body;
}

// An Ogg Vorbis file as far as its length goes: the identification header (44,100 a second) in the
// first page, pages of padding, and granule positions on an early and the last page.
std::string Ogg(uint64_t lastGranule, size_t padding) {
    auto page = [](uint64_t granule) {
        return "OggS" + std::string(1, '\0') + std::string(1, '\0') + LittleEndian(granule, 8);
    };
    const std::string id = "\x01vorbis" + LittleEndian(0, 4) + std::string(1, '\2') + LittleEndian(44100, 4);
    return page(0) + std::string(16, '\0') + id + std::string(32, '\0') + page(4410) +
           std::string(padding, 'p') + page(lastGranule) + std::string(100, '\0');
}

TEST(AssetDatabaseSounds, ALengthComesFromTheFilesHeadersWhereverTheyLie) {
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        float seconds;  // negative: not a sound
    };
    const Case cases[] = {
        {"a WAV", "Sounds/Two.wav", Wav(0, 16000, 16000), 2.0f},
        {"a WAV whose data starts beyond the first kilobytes", "Sounds/Late.wav", Wav(10000, 8000, 8000),
         1.0f},
        {"a WAV cut short: as far as the file goes", "Sounds/Cut.wav", Wav(0, 16000, 4000), 0.5f},
        {"an Ogg file longer than one page", "Sounds/Long.ogg", Ogg(88200, 200000), 2.0f},
        {"a short Ogg file", "Sounds/Short.ogg", Ogg(22050, 10), 0.5f},
        {"neither", "Sounds/Noise.wav", std::string(9000, 'n'), -1},
    };
    Testing::TempDirectory root;
    for (const Case& c : cases)
        WriteFile(root.Path() / c.file, c.bytes);
    AssetDatabase assets({root.Path()});
    Testing::LogCapture log;
    for (const Case& c : cases) {
        std::string path = c.file;
        path.resize(path.rfind('.'));
        const AudioClip* clip = assets.LoadAudioClip(path);
        if (c.seconds < 0) {
            EXPECT_EQ(clip, nullptr) << c.what;
            EXPECT_TRUE(log.Contains("not a sound file this game can read")) << c.what;
            continue;
        }
        ASSERT_NE(clip, nullptr) << c.what;
        EXPECT_FLOAT_EQ(clip->length, c.seconds) << c.what;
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
