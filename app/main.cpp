// cooking-game: the game and its tools.
//
//   cooking-game [play] [--headless]          play (the default)
//   cooking-game prefs list|get|set|delete    inspect or preset the stored settings of --data-dir
//
// Options every mode shares: --data-dir, --assets, --profile, --seconds, --log-file.

#include <CLI/CLI.hpp>

#include <iostream>

#include "app/CommonOptions.h"
#include "app/PlayCommand.h"
#include "app/PrefsCommand.h"
#include "engine/settings/Settings.h"

int main(int argc, char** argv) {
    CLI::App app{"cooking-game: a cooking game for phones, on the desktop"};
    CommonOptions common;
    common.AddTo(app);
    bool headless = false;
    app.add_flag("--headless", headless, "Run without a window, on a fixed time step");

    CLI::App* play = app.add_subcommand("play", "Play the game (the default)");
    play->add_flag("--headless", headless, "Run without a window, on a fixed time step");
    CommonOptions playCommon;
    playCommon.AddTo(*play);

    CLI::App* prefs = app.add_subcommand("prefs", "Show or change the stored settings of --data-dir");
    CommonOptions prefsCommon;
    prefsCommon.AddTo(*prefs);
    prefs->footer("Commands: list | get KEY | set KEY VALUE [--int|--float|--string] | delete KEY");
    prefs->prefix_command();

    app.require_subcommand(0, 1);
    CLI11_PARSE(app, argc, argv);

    // Options may come before or after the subcommand.
    auto merged = [&](const CommonOptions& sub) {
        CommonOptions m = common;
        if (!sub.dataDir.empty()) m.dataDir = sub.dataDir;
        if (!sub.assets.empty()) m.assets = sub.assets;
        if (!sub.profile.empty()) m.profile = sub.profile;
        if (sub.seconds >= 0) m.seconds = sub.seconds;
        if (!sub.logFile.empty()) m.logFile = sub.logFile;
        return m;
    };

    if (prefs->parsed()) {
        CommonOptions options = merged(prefsCommon);
        // The shared options may also follow the command words.
        std::vector<std::string> args;
        const std::vector<std::string> rest = prefs->remaining();
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == "--data-dir" && i + 1 < rest.size()) {
                options.dataDir = rest[++i];
            } else if (rest[i].rfind("--data-dir=", 0) == 0) {
                options.dataDir = rest[i].substr(11);
            } else {
                args.push_back(rest[i]);
            }
        }
        Engine::Settings settings(options.DataDirectory());
        return RunPrefsCommand(settings, args, std::cout, std::cerr);
    }
    return RunPlay(merged(playCommon), headless);
}
