#pragma once
// CommonOptions: the options every cooking-game mode shares, and how they turn into the places the
// game reads and writes.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

struct CommonOptions {
    std::string dataDir;  // --data-dir: stored settings and every file the game writes
    std::string assets;   // --assets: designer data laid over the shipped assets, searched first
    std::string profile;  // --profile: the simulation profile (the outside world)
    // --seconds: play stops after this many seconds of the front end's frames (wall-clock time in the
    // window), whatever the game's clock does; autoplay's longest level, in game time (negative: none).
    double seconds = -1;
    std::string logFile;  // --log-file: every log line also goes there

    // Adds the shared options to a command.
    void AddTo(CLI::App& app);

    // The data directory: --data-dir, else the user's data directory.
    std::filesystem::path DataDirectory() const;
    // The asset roots in search order: --assets first, then the shipped assets. Empty when the shipped
    // assets cannot be found (the message says where it looked).
    std::vector<std::filesystem::path> AssetRoots(std::string& problem) const;
    // Applies --log-file; false (with a message) when the file cannot be opened.
    bool ApplyLogFile() const;
};

// Where the shipped assets are: $COOKING_GAME_ASSETS, an assets/ folder beside the executable or up to
// two folders above it, or the source tree the program was built from.
std::optional<std::filesystem::path> FindShippedAssets();
