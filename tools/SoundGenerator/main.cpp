// make-sounds: writes the placeholder sounds (one WAV per recipe in SoundRecipes.cpp) into a folder.
//
//   make-sounds --out assets/Sounds

#include <cstdio>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/SoundGenerator/SoundGenerator.h"
#include "tools/SoundGenerator/SoundRecipes.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's placeholder sounds as 16-bit mono WAV files"};
    std::string out;
    app.add_option("--out", out, "The folder to write into (assets/Sounds for the shipped sounds)")
        ->required();
    // Returns from main by itself on --help or bad arguments, so nothing is written in those
    // cases.
    CLI11_PARSE(app, argc, argv);
    std::string problem;
    // A failure can arrive as false with a text in problem, or as an exception; both end as one
    // line on stderr and exit status 1, so a script sees no difference. The count below is printed
    // only after success.
    try {
        if (!Tools::SoundGenerator::WriteAll(out, problem)) {
            fmt::print(stderr, "make-sounds: {}\n", problem);
            return 1;
        }
    } catch (const std::exception& e) {
        fmt::print(stderr, "make-sounds: {}\n", e.what());
        return 1;
    }
    fmt::print("make-sounds: {} sounds in {}\n", Tools::SoundRecipes::All().size(), out);
    return 0;
}
