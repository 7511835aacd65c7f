#pragma once
// SoundGenerator: writes every recipe's sound as <name>.wav into a folder (assets/Sounds for the
// shipped ones).

#include <filesystem>
#include <string>

namespace Tools {

struct SoundRecipe;

class SoundGenerator {
public:
    // The WAV file of one recipe.
    static std::string WavBytes(const SoundRecipe& recipe);
    // Writes every recipe's file, making the folder when needed. False with a message on the first
    // file that cannot be written.
    static bool WriteAll(const std::filesystem::path& folder, std::string& problem);
};

}  // namespace Tools
