/*
 * Renders each sound recipe to samples, encodes them as WAV bytes in memory and saves them to
 * disk, stopping at the first failure.
 */
#include "tools/SoundGenerator/SoundGenerator.h"

#include <fstream>

#include "tools/SoundGenerator/SoundRecipes.h"
#include "tools/SoundGenerator/Synthesizer.h"
#include "tools/SoundGenerator/WavFile.h"

namespace Tools {

std::string SoundGenerator::WavBytes(const SoundRecipe& recipe) {
    return WavFile::Encode(Synthesizer::Render(recipe), Synthesizer::kSampleRate);
}

bool SoundGenerator::WriteAll(const std::filesystem::path& folder, std::string& problem) {
    std::error_code ec;
    // With the error code this does not throw; a folder that can't be made shows up below as a
    // failed write.
    std::filesystem::create_directories(folder, ec);
    for (const SoundRecipe& recipe : SoundRecipes::All()) {
        const std::filesystem::path file = folder / (std::string(recipe.name) + ".wav");
        const std::string bytes = WavBytes(recipe);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so the check after it also catches a late failure such
        // as a full disk.
        out.close();
        if (!out) {
            problem = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace Tools
