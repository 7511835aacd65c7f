/*
 * Produces one PNG of the running game by driving a headless front end and handing its runtime to
 * an offscreen renderer. The options first become asset roots, a data directory, a simulated
 * device and a screen size; the game is then started, moved to a level and autoplayed if asked,
 * run on for a while, drawn once and saved. A failure on the way ends the command with
 * ScreenshotFailed, except a played level that is not won, which only warns.
 */
#include "app/ScreenshotCommand.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <unistd.h>

#include "app/Autoplayer.h"
#include "app/GameLevelLoader.h"
#include "app/SimulationProfile.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/headless/HeadlessFrontEnd.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory for the run's files, removed with everything in it when the run ends.
class RunDirectory {
public:
    bool Make(std::string& problem) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "cooking-game-screenshot-XXXXXX").string();
        // mkdtemp replaces the trailing X's inside the string's own buffer, so the text names the
        // real directory only after it succeeds.
        if (!mkdtemp(pattern.data())) {
            problem = "cannot make a temporary data directory";
            return false;
        }
        path_ = pattern;
        return true;
    }
    ~RunDirectory() {
        std::error_code ec;
        // An empty path means Make was not called or failed; a directory named with --data-dir is
        // therefore never removed here. The error_code form reports a failed removal without
        // throwing out of the destructor.
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

int RunScreenshot(const CommonOptions& common, const ScreenshotOptions& options) {
    if (!common.ApplyLogFile()) return ScreenshotFailed;
    if (options.out.empty()) {
        Engine::Log::Error("screenshot: --out FILE.png is required");
        return ScreenshotFailed;
    }
    std::string problem;
    Platform::HeadlessOptions ho;
    ho.assetRoots = common.AssetRoots(problem);
    if (ho.assetRoots.empty()) {
        Engine::Log::Error("{}", problem);
        return ScreenshotFailed;
    }
    // Declared outside the game's block, so the directory outlasts the front end that uses it on
    // each way out.
    RunDirectory runDirectory;
    if (common.dataDir.empty()) {
        if (!runDirectory.Make(problem)) {
            Engine::Log::Error("screenshot: {}", problem);
            return ScreenshotFailed;
        }
        ho.dataDirectory = runDirectory.Path();
    } else {
        ho.dataDirectory = common.dataDir;
    }
    SimulationProfile profile;
    if (!common.profile.empty() && !profile.Load(common.profile, problem)) {
        Engine::Log::Error("{}", problem);
        return ScreenshotFailed;
    }

    // A size counts only when both sides are positive; a width of 720 with a height of 0 leaves
    // both defaults in place.
    if (options.width > 0 && options.height > 0) {
        ho.screenWidth = options.width;
        ho.screenHeight = options.height;
    }
    Platform::RendererOptions ro;
    ro.fontFile = options.font;
    // Sized from the same options as the game's screen, so the two agree.
    std::unique_ptr<Platform::OffscreenRenderer> picture =
        Platform::OffscreenRenderer::Create(ho.screenWidth, ho.screenHeight, ro, problem);
    if (!picture) {
        Engine::Log::Error("screenshot: {}", problem);
        return ScreenshotFailed;
    }
    int result = ScreenshotOk;
    {
        Platform::HeadlessFrontEnd game(ho);
        profile.ApplyTo(game.Device());
        if (!game.Start(options.scene)) return ScreenshotFailed;
        if (options.level >= 0 && !LoadGameLevel(game.GetRuntime(), options.level, problem)) {
            Engine::Log::Error("screenshot: level {}: {}", options.level, problem);
            return ScreenshotFailed;
        }
        // A step takes precedence over played, and level 1 is passed on when none was asked. Not
        // reaching the step is an error, because the picture would show another moment.
        if (options.step > 0) {
            const AutoplayReport report =
                Autoplayer(game).PlayUntilStep(options.level >= 0 ? options.level : 1, options.step);
            if (!report.completed) {
                Engine::Log::Error("screenshot: step {} was not reached: {}", options.step, report.reason);
                return ScreenshotFailed;
            }
        } else if (options.played) {
            // A lost or unfinished level still gives a picture, and the result can still be
            // ScreenshotOk.
            const AutoplayReport report = Autoplayer(game).PlayLevel(options.level >= 0 ? options.level : 1);
            if (!report.completed)
                Engine::Log::Warning("screenshot: the level was not won: {}", report.reason);
        }
        // Counted from where any autoplay stopped; a negative value runs no extra time.
        game.Seconds(std::max(options.after, 0.0));
        picture->Draw(game.GetRuntime());
        if (!picture->SavePng(options.out, problem)) {
            Engine::Log::Error("screenshot: {}", problem);
            result = ScreenshotFailed;
        } else {
            Engine::Log::Info("screenshot: {} ({:.2f} s of game time, renderer '{}')", options.out,
                              Engine::Time::TimeSinceStart(), picture->GetRenderer().BackendName());
        }
        game.GetRuntime().Quit();
    }
    return result;
}
