// cooking-game: the game and its tools.
//
//   cooking-game [play] [--headless]          play in a window (the default), or headless
//   cooking-game screenshot --out FILE.png    one picture of the game, without a display
//   cooking-game prefs list|get|set|delete    inspect or preset the stored settings of --data-dir
//   cooking-game autoplay --levels LIST       play levels through the pointer and report (--session:
//                                             one after another in one run)
//   cooking-game check-levels                 check the level templates
//
// Options every mode shares: --data-dir, --assets, --profile, --seconds, --log-file.
//
// Built twice: cooking-game, without the desktop front end, which hands the window and screenshots to
// cooking-game-desktop (app/DesktopProgram.h), and cooking-game-desktop, which runs every mode itself.

#include <iostream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/AutoplayCommand.h"
#include "app/CheckLevelsCommand.h"
#include "app/CommonOptions.h"
#include "app/PlayCommand.h"
#include "app/PrefsCommand.h"
#include "app/ReplayCommand.h"
#include "app/ScreenshotCommand.h"
#ifdef COOKING_DESKTOP_PROGRAM
#include "app/DesktopPlayCommand.h"
#else
#include "app/DesktopProgram.h"
#endif
#include "engine/settings/Settings.h"

// Turns the command line into one options struct per mode and runs the chosen mode, whose result
// becomes the exit code. All options are registered first, then parsed in one go, and the shared
// ones are merged from the two places they may stand in. The modes are then tested in turn, each
// returning at once, so what falls through to the end is play, named or by default. The build
// decides whether windowed play, screenshots and some replays run here or are passed to the
// desktop program.
int main(int argc, char** argv) {
    CLI::App app{"cooking-game: a cooking game for phones, on the desktop"};
    CommonOptions common;
    // The shared options are registered on the program and again on each subcommand, each time
    // into a separate struct, so that a value given before the subcommand can be told from one
    // given after it.
    common.AddTo(app);
    PlayOptions playOptions;
    app.add_flag("--headless", playOptions.headless, "Run without a window, on a fixed time step");
    app.add_option("--font", playOptions.font,
                   "TrueType font for text (default: Comfortaa, else DejaVu Sans)");
    app.add_option("--scene", playOptions.scene, "The scene to start in (default: the first of the build)");
    app.add_option("--record", playOptions.record, "Write the play to this replay file when it ends");

    // These options write to the same playOptions as the ones on the program itself, so
    // "--headless play" and "play --headless" come to the same thing and need no merging.
    CLI::App* play = app.add_subcommand("play", "Play the game in a window (the default)");
    play->add_flag("--headless", playOptions.headless, "Run without a window, on a fixed time step");
    play->add_option("--font", playOptions.font,
                     "TrueType font for text (default: Comfortaa, else DejaVu Sans)");
    play->add_option("--scene", playOptions.scene, "The scene to start in (default: the first of the build)");
    play->add_option("--record", playOptions.record, "Write the play to this replay file when it ends");
    CommonOptions playCommon;
    // Stays at its defaults when no subcommand is named, so merging it later simply yields the
    // program's own shared options.
    playCommon.AddTo(*play);

    CLI::App* screenshot =
        app.add_subcommand("screenshot", "Draw one frame of the game into a PNG, without a display");
    ScreenshotOptions shot;
    screenshot->add_option("--out", shot.out, "The PNG file to write")->required();
    screenshot->add_option("--scene", shot.scene, "The scene to start (default: the first of the build)");
    screenshot->add_option("--after", shot.after,
                           "Seconds of game time to run before the picture (default 0.5)");
    screenshot->add_option("--level", shot.level, "The level to show (1 to 25)");
    CLI::Option* played =
        screenshot->add_flag("--played", shot.played, "Autoplay the level to its win before the picture");
    // Steps count from 1, since zero and negative values are refused while parsing. Excluding
    // --played keeps the two ways of autoplaying from being asked for together.
    screenshot->add_option("--step", shot.step, "Autoplay the level up to this step (1 = the first) first")
        ->check(CLI::PositiveNumber)
        ->excludes(played);
    // Runs during parsing, so a bad size throws there and is reported like any other option error,
    // before a mode starts.
    screenshot->add_option_function<std::string>(
        "--size",
        [&shot](const std::string& size) {
            int w = 0, h = 0;
            char x = 0;
            std::istringstream in(size);
            // "720x1560" reads as 720, 'x' and 1560 and ends at the end of the text. "720x1560px"
            // leaves characters over and fails the eof test, "720" has no second part, and each
            // side must lie between 64 and 4096.
            if (!(in >> w >> x >> h) || (x != 'x' && x != 'X') || w < 64 || h < 64 || w > 4096 || h > 4096 ||
                !in.eof())
                throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT in pixels, e.g. 720x1560");
            // Assigned only after the whole text has passed, so the two sides are set together or
            // not at all.
            shot.width = w;
            shot.height = h;
        },
        "The screen in pixels, WIDTHxHEIGHT (default 720x1280)");
    screenshot->add_option("--font", shot.font,
                           "TrueType font for text (default: Comfortaa, else DejaVu Sans)");
    CommonOptions screenshotCommon;
    screenshotCommon.AddTo(*screenshot);

    CLI::App* prefs = app.add_subcommand("prefs", "Show or change the stored settings of --data-dir");
    CommonOptions prefsCommon;
    prefsCommon.AddTo(*prefs);
    prefs->footer("Commands: list | get KEY | set KEY VALUE [--int|--float|--string] | delete KEY");
    // Leaves the command words and what follows them unparsed, so that flags such as --int reach
    // the prefs command itself through remaining().
    prefs->prefix_command();

    CLI::App* autoplay =
        app.add_subcommand("autoplay", "Play levels through the pointer, headless, and report");
    std::string levels;
    std::string report;
    autoplay->add_option("--levels", levels, "Levels to play: 1,2 or 1-25")->required();
    autoplay->add_option("--report", report, "Write the results here as JSON");
    bool session = false;
    autoplay->add_flag("--session", session,
                       "Play the levels one after another in one run, going on with the win panel's Next");
    std::string autoplayRecord;
    autoplay->add_option("--record", autoplayRecord,
                         "Write the run to this replay file (one level, or --session)");
    CommonOptions autoplayCommon;
    autoplayCommon.AddTo(*autoplay);

    CLI::App* replayCommand =
        app.add_subcommand("replay", "Play a recorded play back and compare its outcome");
    ReplayOptions replay;
    replayCommand->add_option("file", replay.file, "The replay file")->required();
    replayCommand->add_flag("--headless", replay.headless, "Without a window, as fast as it goes");
    replayCommand->add_option("--speed", replay.speed, "In the window: this many times the recorded pace")
        ->check(CLI::PositiveNumber);
    replayCommand->add_option("--until", replay.until, "Stop after this many seconds of play");
    replayCommand->add_option("--expect", replay.expect, "Compare with this replay file's digests instead");
    replayCommand->add_flag("--update", replay.update,
                            "Write this run's digests into the file (a new baseline)");
    replayCommand->add_option("--screenshot-at", replay.screenshotAt,
                              "Draw the frame at this second of play");
    replayCommand->add_option("--out", replay.out, "The PNG file of --screenshot-at");
    CommonOptions replayCommon;
    replayCommon.AddTo(*replayCommand);

    CLI::App* checkLevels =
        app.add_subcommand("check-levels", "Check the level templates and the level table");
    CommonOptions checkCommon;
    checkCommon.AddTo(*checkLevels);

    // No subcommand at all is allowed and means play; two in one call are refused.
    app.require_subcommand(0, 1);
    // On an error or a help request this macro returns from main, so the code below sees only a
    // complete, valid parse. The merging has to wait until here because the structs are filled by
    // it.
    CLI11_PARSE(app, argc, argv);

    // Options may come before or after the subcommand.
    auto merged = [&](const CommonOptions& sub) {
        // Starts from the program's values and lets the subcommand's replace them one by one. An
        // empty string or negative seconds counts as not given: with --seconds 5 before and
        // --seconds 0 after the subcommand, the result is 0.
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
        // Whatever followed the first command word was not matched against the options, so
        // --data-dir is picked out by hand. "get KEY --data-dir DIR" leaves the words get and KEY
        // and sets the directory to DIR, replacing one given earlier.
        const std::vector<std::string> rest = prefs->remaining();
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == "--data-dir" && i + 1 < rest.size()) {
                // Advancing the index also consumes the value, which would otherwise be taken for
                // a command word.
                options.dataDir = rest[++i];
            } else if (rest[i].rfind("--data-dir=", 0) == 0) {
                // 11 is the length of "--data-dir=", so the rest is the directory.
                options.dataDir = rest[i].substr(11);
            } else {
                args.push_back(rest[i]);
            }
        }
        // Must come after the loop, which may still change the directory the settings are opened
        // in.
        Engine::Settings settings(options.DataDirectory());
        return RunPrefsCommand(settings, args, std::cout, std::cerr);
    }
    if (autoplay->parsed())
        return RunAutoplay(merged(autoplayCommon), levels, report, session, autoplayRecord);
    if (checkLevels->parsed()) return RunCheckLevels(merged(checkCommon));
    // The two sides differ exactly when one of the pair is given without the other; a negative
    // second means no picture was asked for. Checked ahead of the build-specific part, so both
    // programs refuse it alike.
    if (replayCommand->parsed() && (replay.screenshotAt >= 0) != !replay.out.empty()) {
        std::cerr << "replay: --screenshot-at and --out go together\n";
        return 2;
    }
#ifdef COOKING_DESKTOP_PROGRAM
    if (replayCommand->parsed()) return RunDesktopReplay(merged(replayCommon), replay);
    if (screenshot->parsed()) {
        // A --font placed before the subcommand lands in playOptions, so it serves here unless the
        // screenshot has its own.
        if (shot.font.empty()) shot.font = playOptions.font;
        return RunScreenshot(merged(screenshotCommon), shot);
    }
    if (!playOptions.headless) return RunDesktopPlay(merged(playCommon), playOptions);
#else
    // A replay that needs neither a window nor a picture can run in this program; any other replay
    // goes on to the next test.
    if (replayCommand->parsed() && replay.headless && replay.screenshotAt < 0)
        return RunReplay(merged(replayCommon), replay);
    // Passes the original arguments on rather than the parsed options, so the desktop program
    // reads the same command line afresh.
    if (screenshot->parsed() || replayCommand->parsed() || !playOptions.headless)
        return DesktopProgram::Run(argv);
#endif
    // Both builds end here for headless play, with or without the word play.
    return RunHeadlessPlay(merged(playCommon), playOptions);
}
