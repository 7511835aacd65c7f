/*
 * Turns a list of level numbers into headless runs of the game, prints a line per level and
 * returns an exit code. RunAutoplay checks the request, then passes the list to AutoplaySession
 * whole for one continuous run, or level by level through AutoplayLevel. A session prepares a data
 * directory, builds the game on it and lets an Autoplayer play; outcomes, failed starts included,
 * come back as AutoplayReport values. Order matters at both ends: the level is stored before the
 * game is built, and the recorder saves and is destroyed before the runtime quits.
 */
#include "app/AutoplayCommand.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "app/Autoplayer.h"
#include "app/ReplaySetup.h"
#include "app/SimulationProfile.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "game/core/GameConstants.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/replay/ReplayRecorder.h"

namespace fs = std::filesystem;

std::vector<int> ParseLevelList(const std::string& text, std::string& problem) {
    std::vector<int> out;
    size_t start = 0;
    // The bound is inclusive so that an empty text or a trailing comma still gives one last, empty
    // part, which is skipped. For "1-3,7" start goes 0, 4, 6 and the loop ends, as 6 is past the
    // size of 5.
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
            // Joins the failures std::stoi throws itself, so "0", "5-3" and "x" all end in the one
            // message below.
            if (from < 1 || to < from) throw std::invalid_argument(part);
            for (int l = from; l <= to; ++l)
                out.push_back(l);
        } catch (const std::exception&) {
            problem = "--levels: '" + part + "' is not a level or a range like 1-25";
            // Levels already collected are dropped too: callers test only for an empty list, so a
            // partial one would pass as good.
            return {};
        }
    }
    if (out.empty()) problem = "--levels: no levels given";
    return out;
}

namespace {

// A data directory that exists for one run and is removed afterwards.
struct LevelDirectory {
    fs::path path;
    // Set only for a directory made here, so one the caller gave is never deleted.
    bool owned = false;
    ~LevelDirectory() {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the destructor; the result is ignored.
        std::error_code ec;
        if (owned) fs::remove_all(path, ec);
    }
};

// A data directory for one run: the given one, or a fresh one preset with the level (removed after).
bool PrepareDirectory(LevelDirectory& dir, const fs::path& dataDirectory, int level, std::string& problem) {
    // A given directory is used as it stands: the level is not written to it, so the settings it
    // holds decide where the game starts.
    if (!dataDirectory.empty()) {
        dir.path = dataDirectory;
        return true;
    }
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string and holds
    // the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "cooking-autoplay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        problem = "cannot create a temporary data directory";
        return false;
    }
    dir.path = pattern;
    dir.owned = true;
    // Preset as a tester would with `cooking-game prefs set`.
    Engine::Settings preset(dir.path);
    preset.SetInt(Game::GameConstants::Level, level);
    preset.SetInt(Game::GameConstants::VisibleLevel, level);
    preset.Save();
    return true;
}

Platform::HeadlessOptions GameOptions(const std::vector<fs::path>& roots, const fs::path& dataDirectory) {
    Platform::HeadlessOptions ho;
    ho.assetRoots = roots;
    ho.dataDirectory = dataDirectory;
    // The Autoplayer counts some waits in frames, such as 60 * 15 for 15 s, which holds at this
    // frame length.
    ho.frameSeconds = 1.0 / 60;
    return ho;
}

}  // namespace

AutoplayReport AutoplayLevel(const std::vector<fs::path>& roots, int level, const fs::path& dataDirectory,
                             double maxSeconds, const SimulationProfile* profile) {
    // front() is valid because a session given one level returns a report on every path, including
    // a failed start.
    return AutoplaySession(roots, {level}, dataDirectory, maxSeconds, profile).front();
}

std::vector<AutoplayReport> AutoplaySession(const std::vector<fs::path>& roots,
                                            const std::vector<int>& levels, const fs::path& dataDirectory,
                                            double maxSeconds, const SimulationProfile* profile,
                                            const AutoplayRecording* record) {
    std::vector<AutoplayReport> reports;
    AutoplayReport failed;
    failed.level = levels.empty() ? 0 : levels.front();
    // Declared before the game so that it is destroyed after it: the directory outlives everything
    // that uses it.
    LevelDirectory dir;
    // The empty test comes first, which keeps front() from being called on an empty list.
    // PrepareDirectory writes its message straight into the report.
    if (levels.empty() || !PrepareDirectory(dir, dataDirectory, levels.front(), failed.reason)) {
        reports.push_back(failed);
        return reports;
    }
    Platform::HeadlessOptions options = GameOptions(roots, dir.path);
    Platform::HeadlessFrontEnd game(options);
    if (profile) profile->ApplyTo(game.Device());
    std::unique_ptr<Platform::ReplayRecorder> recorder;
    if (record)
        recorder = std::make_unique<Platform::ReplayRecorder>(game.GetRuntime(), record->profileText,
                                                              record->assetsOverlay, "", options.seed);
    // A failed start does not return early, so the recorder and Quit below still get their turn.
    if (!game.Start()) {
        failed.reason = "the game did not start";
        reports.push_back(failed);
    } else {
        Autoplayer player(game);
        for (size_t i = 0; i < levels.size(); ++i) {
            // The first level is reached from the start of the game, so only later ones go through
            // the win panel.
            if (i > 0 && !player.GoToNextLevel()) {
                AutoplayReport stuck;
                stuck.level = levels[i];
                stuck.reason = "the win panel's Next did not lead to the next level";
                reports.push_back(stuck);
                break;
            }
            reports.push_back(player.PlayLevel(levels[i], maxSeconds));
            if (!reports.back().completed) break;
        }
    }
    if (recorder) {
        std::string problem;
        // Both branches above leave at least one report, so back() is valid here and at Quit.
        if (!recorder->Save(record->file, problem)) {
            Engine::Log::Error("autoplay: --record: {}", problem);
            reports.back().saveFailed = true;
        }
        // The recorder was built on the game's runtime, so it is released while that runtime is
        // still up.
        recorder.reset();
    }
    if (!game.GetRuntime().Quit()) reports.back().saveFailed = true;
    return reports;
}

// Returns 2 for a request that makes no sense (a bad list, levels out of order, several levels
// recorded without a session), 1 for other failures and 0 for success.
int RunAutoplay(const CommonOptions& options, const std::string& levels, const std::string& reportFile,
                bool session, const std::string& recordFile) {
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

    // The win panel's Next after the last level leads back to the first.
    for (size_t i = 1; session && i < list.size(); ++i)
        if (list[i] != list[i - 1] + 1 && !(list[i - 1] == Game::GameConstants::LevelCount && list[i] == 1)) {
            // With a LevelCount of 25, "24-25,1" passes because 25 may wrap to 1, while "1,3" and
            // "2,2" stop here.
            Engine::Log::Error(
                "--session plays consecutive levels (e.g. 1-3, or 24-25,1); {} does not follow {}", list[i],
                list[i - 1]);
            return 2;
        }
    // The limit applies to each level, not to the run: PlayLevel sets its deadline anew, so three
    // levels may take up to 1800 s by default.
    const double maxSeconds = options.seconds > 0 ? options.seconds : 600;
    const SimulationProfile* simulation = options.profile.empty() ? nullptr : &profile;
    std::vector<AutoplayReport> played;
    if (!recordFile.empty()) {
        // One replay file is one run of the game: one level from a fresh start, or a session.
        if (!session && list.size() > 1) {
            Engine::Log::Error("--record records one run of the game: give one level, or --session");
            return 2;
        }
        const AutoplayRecording record{recordFile, ReplaySetup::ProfileText(options.profile), options.assets};
        played = AutoplaySession(roots, list, options.dataDir, maxSeconds, simulation, &record);
    } else if (session) {
        played = AutoplaySession(roots, list, options.dataDir, maxSeconds, simulation);
    } else {
        // Unlike a session, a level that fails does not stop the ones after it. With a data
        // directory given, these separate runs share it.
        for (int level : list)
            played.push_back(AutoplayLevel(roots, level, options.dataDir, maxSeconds, simulation));
    }

    std::vector<std::string> reports;
    // A session that breaks off returns fewer reports than levels, say 2 for 3, so the counts are
    // compared as well.
    bool allCompleted = played.size() == list.size();
    bool saved = true;
    for (const AutoplayReport& report : played) {
        allCompleted = allCompleted && report.completed;
        saved = saved && !report.saveFailed;
        std::cout << fmt::format(
            "level {:>2} (template {:>2}): {} in {} frames, {:.1f} s, {} steps, {} parts{}\n", report.level,
            report.templateNumber, report.completed ? "completed" : "NOT completed", report.frames,
            report.seconds, report.steps, report.parts, report.completed ? "" : " (" + report.reason + ")");
        reports.push_back(report.ToJson());
    }
    // Written before the save check, so the report file exists even when the command then returns
    // 1.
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
    if (!saved) {
        Engine::Log::Error(
            "autoplay: the stored settings could not be saved in {}",
            options.dataDir.empty() ? std::string("the run's data directory") : options.dataDir);
        return 1;
    }
    return allCompleted ? 0 : 1;
}
