// The placeholder sounds: what make-sounds writes is what assets/Sounds ships, byte for byte, every
// clip has its file, and the engine reads each file as the clip's length.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"
#include "tools/SoundGenerator/SoundGenerator.h"
#include "tools/SoundGenerator/SoundRecipes.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

// A few short sounds for each of the 25 dishes, the music and the interface: about 6 MB as mono 16-bit
// WAV at 22050 Hz.
constexpr uintmax_t kLargestSoundFolder = 6 * 1000 * 1000;

fs::path ShippedSounds() {
    return Testing::TestGame::SourceDir() / "assets" / "Sounds";
}

// A file that cannot be opened gives an empty string, not an error; callers notice it through a
// size check, a comparison or the parser.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reads from the highest byte down, shifting as it goes: the bytes 22 56 00 00 (hex) become
// 0x5622, which is 22050. The cast to unsigned char keeps bytes of 0x80 and above from being
// sign-extended. The caller must ensure that at + size lies within the string.
uint32_t LittleEndianAt(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

TEST(SoundGenerator, WritesExactlyTheShippedSoundsAsSmallMono16BitFiles) {
    Testing::TempDirectory temp;
    std::string problem;
    ASSERT_TRUE(SoundGenerator::WriteAll(temp.Path(), problem)) << problem;
    uintmax_t total = 0;
    for (const SoundRecipe& recipe : SoundRecipes::All()) {
        const std::string file = std::string(recipe.name) + ".wav";
        const std::string made = ReadBytes(temp.Path() / file);
        const std::string shipped = ReadBytes(ShippedSounds() / file);
        // 44 bytes is the size of a plain WAV header, so this also keeps the header reads below,
        // up to offset 35, inside the string.
        ASSERT_GE(made.size(), 44u) << file;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' binary contents.
        // A missing shipped file reads as empty and fails here too.
        EXPECT_TRUE(made == shipped) << file
                                     << " differs from the shipped one: run make-sounds --out assets/Sounds";
        EXPECT_EQ(LittleEndianAt(made, 20, 2), 1u) << file << ": PCM";
        EXPECT_EQ(LittleEndianAt(made, 22, 2), 1u) << file << ": mono";
        EXPECT_EQ(LittleEndianAt(made, 24, 4), 22050u) << file << ": sample rate";
        EXPECT_EQ(LittleEndianAt(made, 34, 2), 16u) << file << ": bits per sample";
        total += shipped.size();
    }
    EXPECT_LT(total, kLargestSoundFolder) << "the shipped sounds keep the repository small";
}

TEST(SoundGenerator, EveryClipHasASoundThatTheAssetDatabaseReadsAtItsLength) {
    Testing::TempDirectory temp;
    std::string problem;
    // The Sounds subfolder matters: clips are loaded below as "Sounds/" plus the name, relative to
    // the temporary root.
    ASSERT_TRUE(SoundGenerator::WriteAll(temp.Path() / "Sounds", problem)) << problem;
    // Only the generated files: the lengths come from them, not from the clip descriptions.
    Engine::AssetDatabase assets({temp.Path()});
    // The list of clips comes from the shipped descriptions, while the audio comes from the
    // temporary folder, so a described clip without a recipe is found.
    const nlohmann::json clips = nlohmann::json::parse(ReadBytes(ShippedSounds() / "clips.json"));
    ASSERT_FALSE(clips.empty());
    for (const auto& [name, description] : clips.items()) {
        const SoundRecipe* recipe = SoundRecipes::Find(name);
        ASSERT_NE(recipe, nullptr) << name << " has no recipe";
        EXPECT_TRUE(fs::exists(ShippedSounds() / (name + ".wav"))) << name << ".wav is not shipped";
        const Engine::AudioClip* clip = assets.LoadAudioClip("Sounds/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_FALSE(clip->file.empty()) << name;
        // The tolerance is one sample, about 0.045 ms, because a length in milliseconds need not
        // be a whole number of samples: 1 ms is 22.05 of them.
        EXPECT_NEAR(clip->length, recipe->lengthMs / 1000.0, 1.0 / 22050) << name;
        const double described = description.at("length").get<double>();
        // A loop only has to fall between 8 and 12 seconds and may differ from its described
        // length; a one-shot sound must match its description within 10 ms.
        if (recipe->loops) {
            EXPECT_GE(clip->length, 8.0) << name << ": a loop long enough not to tire";
            EXPECT_LE(clip->length, 12.0) << name << ": a loop short enough for the repository";
        } else {
            EXPECT_NEAR(clip->length, described, 0.01) << name << ": the length its description gives";
        }
    }
}

}  // namespace
}  // namespace Tools
