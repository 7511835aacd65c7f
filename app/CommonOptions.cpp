/*
 * Registers the shared command-line options and turns their values into a data directory, an
 * ordered list of asset roots and a log file. CLI11 writes parsed values straight into the fields
 * bound in AddTo, so the struct must stay alive and in place until parsing ends.
 */
#include "app/CommonOptions.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace fs = std::filesystem;

void CommonOptions::AddTo(CLI::App& app) {
    app.add_option("--data-dir", dataDir, "Directory for stored settings and other player files");
    app.add_option("--assets", assets, "Directory of designer data searched before the shipped assets");
    app.add_option("--profile", profile, "Simulation profile (JSON) describing the outside world");
    app.add_option("--seconds", seconds,
                   "Stop after this many seconds of frames (autoplay: the longest a level may take)");
    app.add_option("--log-file", logFile, "Also write every log line to this file");
}

fs::path CommonOptions::DataDirectory() const {
    return dataDir.empty() ? Engine::Settings::DefaultDirectory() : fs::path(dataDir);
}

std::optional<fs::path> FindShippedAssets() {
    std::error_code ec;
    // The build settings file is what marks a folder as assets. The error_code overload makes a
    // missing path count as no instead of throwing.
    auto ok = [&](const fs::path& p) { return fs::is_regular_file(p / "Scenes" / "BuildSettings.json", ec); };
    // A variable that names an unsuitable folder is passed over, and the search goes on.
    if (const char* env = std::getenv("COOKING_GAME_ASSETS"); env && *env) {
        if (ok(env)) return fs::path(env);
    }
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        // For /opt/game/bin/x this tries /opt/game/bin, /opt/game and /opt. The count ends the
        // climb at the root, whose parent is itself.
        for (int up = 0; up < 3 && !dir.empty(); ++up, dir = dir.parent_path())
            if (ok(dir / "assets")) return dir / "assets";
    }
#ifdef COOKING_SOURCE_DIR
    if (ok(fs::path(COOKING_SOURCE_DIR) / "assets")) return fs::path(COOKING_SOURCE_DIR) / "assets";
#endif
    return std::nullopt;
}

std::vector<fs::path> CommonOptions::AssetRoots(std::string& problem) const {
    std::vector<fs::path> roots;
    if (!assets.empty()) {
        std::error_code ec;
        if (!fs::is_directory(assets, ec)) {
            problem = "--assets: '" + assets + "' is not a directory";
            return {};
        }
        roots.emplace_back(assets);
    }
    auto shipped = FindShippedAssets();
    if (!shipped) {
        problem = "the shipped assets were not found (set COOKING_GAME_ASSETS to the assets/ directory)";
        return {};
    }
    roots.push_back(*shipped);
    return roots;
}

bool CommonOptions::ApplyLogFile() const {
    if (logFile.empty()) return true;
    if (Engine::Log::SetFile(logFile)) return true;
    Engine::Log::Error("--log-file: cannot open '{}'", logFile);
    return false;
}
