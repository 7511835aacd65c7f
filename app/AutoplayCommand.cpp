#include "app/AutoplayCommand.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include <fmt/format.h>

#include "app/Autoplayer.h"
#include "app/SimulationProfile.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "game/core/GameConstants.h"
#include "platform/headless/HeadlessFrontEnd.h"

namespace fs = std::filesystem;

std::vector<int> ParseLevelList(const std::string& text, std::string& problem) {
    std::vector<int> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string part = text.substr(start, comma - start);
        start = comma + 1;
        if (part.empty()) continue;
        const size_t dash = part.find('-');
        try {
            size_t used = 0;
            const int from = std::stoi(part.substr(0, dash), &used);
            int to = from;
            if (dash != std::string::npos) to = std::stoi(part.substr(dash + 1));
            if (from < 1 || to < from) throw std::invalid_argument(part);
            for (int l = from; l <= to; ++l)
                out.push_back(l);
        } catch (const std::exception&) {
            problem = "--levels: '" + part + "' is not a level or a range like 1-25";
            return {};
        }
    }
    if (out.empty()) problem = "--levels: no levels given";
    return out;
}

namespace {

// A data directory that exists for one level and is removed afterwards.
struct LevelDirectory {
    fs::path path;
    bool owned = false;
    ~LevelDirectory() {
        std::error_code ec;
        if (owned) fs::remove_all(path, ec);
    }
};

}  // namespace

AutoplayReport AutoplayLevel(const std::vector<fs::path>& roots, int level, const fs::path& dataDirectory,
                             double maxSeconds, const SimulationProfile* profile) {
    LevelDirectory dir;
    AutoplayReport report;
    report.level = level;
    if (!dataDirectory.empty()) {
        dir.path = dataDirectory;
    } else {
        std::string pattern = (fs::temp_directory_path() / "cooking-autoplay-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            report.reason = "cannot create a temporary data directory";
            return report;
        }
        dir.path = pattern;
        dir.owned = true;
        // Preset as a tester would with `cooking-game prefs set`.
        Engine::Settings preset(dir.path);
        preset.SetInt(Game::GameConstants::Level, level);
        preset.SetInt(Game::GameConstants::VisibleLevel, level);
        preset.Save();
    }
    Platform::HeadlessOptions ho;
    ho.assetRoots = roots;
    ho.dataDirectory = dir.path;
    ho.frameSeconds = 1.0 / 60;
    Platform::HeadlessFrontEnd game(ho);
    if (profile) profile->ApplyTo(game.Device());
    if (!game.Start()) {
        report.reason = "the game did not start";
    } else {
        Autoplayer player(game);
        report = player.PlayLevel(level, maxSeconds);
    }
    game.GetRuntime().Quit();
    return report;
}

int RunAutoplay(const CommonOptions& options, const std::string& levels, const std::string& reportFile) {
    if (!options.ApplyLogFile()) return 1;
    std::string problem;
    const std::vector<int> list = ParseLevelList(levels, problem);
    if (list.empty()) {
        Engine::Log::Error("{}", problem);
        return 2;
    }
    const std::vector<fs::path> roots = options.AssetRoots(problem);
    if (roots.empty()) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    SimulationProfile profile;
    if (!options.profile.empty() && !profile.Load(options.profile, problem)) {
        Engine::Log::Error("{}", problem);
        return 1;
    }

    std::vector<std::string> reports;
    bool allCompleted = true;
    for (int level : list) {
        const AutoplayReport report =
            AutoplayLevel(roots, level, options.dataDir, options.seconds > 0 ? options.seconds : 600,
                          options.profile.empty() ? nullptr : &profile);
        allCompleted = allCompleted && report.completed;
        std::cout << fmt::format(
            "level {:>2} (template {:>2}): {} in {} frames, {:.1f} s, {} steps, {} parts{}\n", level,
            report.templateNumber, report.completed ? "completed" : "NOT completed", report.frames,
            report.seconds, report.steps, report.parts, report.completed ? "" : " (" + report.reason + ")");
        reports.push_back(report.ToJson());
    }
    if (!reportFile.empty()) {
        std::ofstream out(reportFile);
        if (!out) {
            Engine::Log::Error("--report: cannot write '{}'", reportFile);
            return 1;
        }
        out << "[\n";
        for (size_t i = 0; i < reports.size(); ++i)
            out << "  " << reports[i] << (i + 1 < reports.size() ? ",\n" : "\n");
        out << "]\n";
    }
    return allCompleted ? 0 : 1;
}
