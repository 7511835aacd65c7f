/*
 * Plays the game in a window, plays a recorded replay in a window, or draws one picture of a
 * replay without a window. Each path settles its asset roots before it builds a front end, and
 * sets the front end's device before the first scene starts. Both replay paths wrap the front end
 * in a replay target that ReplayPlayer drives, and use the player's callback to take the
 * screenshot. FinishReplay turns the outcome into the exit code.
 */
#include "app/DesktopPlayCommand.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/ReplayCommand.h"
#include "app/ReplaySetup.h"
#include "app/SimulationProfile.h"
#include "engine/log/Log.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/DesktopReplayTarget.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/replay/HeadlessReplayTarget.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayPlayer.h"

namespace {

// A profile named on the command line sets the desktop's starting connection, language and version;
// the player then switches the connection with the front-end controls.
void ApplyProfile(const SimulationProfile& profile, Platform::DesktopDevice& device) {
    using Engine::NetworkReachability;
    // Being offline wins over the kind of connection: with online false, "mobile" still gives
    // NotReachable. While online, each word other than "mobile" counts as a local network.
    device.SetReachability(!profile.online                  ? NetworkReachability::NotReachable
                           : profile.connection == "mobile" ? NetworkReachability::ReachableViaCarrierData
                                                            : NetworkReachability::ReachableViaLocalArea);
    device.SetLanguage(profile.language);
    device.SetVersion(profile.version);
}

// Returns 0 after a normal run and 1 for a failure. Roots and profile are checked before the front
// end is built, so wrong options end the run before a window opens.
int RunWindow(const CommonOptions& options, const PlayOptions& play) {
    std::string problem;
    Platform::DesktopOptions desktop;
    desktop.assetRoots = options.AssetRoots(problem);
    if (desktop.assetRoots.empty()) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    desktop.dataDirectory = options.DataDirectory();
    desktop.fontFile = play.font;
    desktop.profileText = ReplaySetup::ProfileText(options.profile);
    desktop.assetsOverlay = options.assets;
    SimulationProfile profile;
    if (!options.profile.empty() && !profile.Load(options.profile, problem)) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    Platform::DesktopFrontEnd game(desktop);
    // The device is set before Open and Start, so the first scene already sees the profile's
    // language, version and connection. Without a profile the device keeps its own values.
    if (!options.profile.empty()) ApplyProfile(profile, game.Device());
    if (!game.Open(problem)) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    if (!game.Start(play.scene)) return 1;
    game.Run(options.seconds);
    // Saved only after Run has returned, so that the file covers the whole play.
    if (!play.record.empty() && !game.SaveReplay(play.record, problem)) {
        Engine::Log::Error("--record: {}", problem);
        return 1;
    }
    return 0;
}

// A replay headless, drawn at the moment --screenshot-at names.
int ReplayHeadlessWithPicture(const ReplayOptions& replay, Platform::ReplayFile& file,
                              const Platform::ReplayFile& expected, const ReplaySetup& setup,
                              const SimulationProfile& profile) {
    std::string problem;
    Platform::HeadlessOptions ho;
    ho.assetRoots = setup.AssetRoots();
    ho.dataDirectory = setup.DataDirectory();
    // The recorded seed has to go in before the game starts, or its random choices would differ
    // from those of the recording.
    ho.seed = file.seed;
    Platform::RendererOptions ro;
    ro.fontFile = replay.font;
    auto picture = Platform::OffscreenRenderer::Create(ho.screenWidth, ho.screenHeight, ro, problem);
    if (!picture) {
        Engine::Log::Error("replay: {}", problem);
        return ReplayBadFile;
    }
    int result = ReplayMatches;
    {
        Platform::HeadlessFrontEnd game(ho);
        profile.ApplyTo(game.Device());
        if (!game.Start(file.scene)) return ReplayBadFile;
        Platform::HeadlessReplayTarget target(game);
        Platform::ReplayPlayer player(file, target);
        if (!replay.expect.empty()) player.Expect(expected.Digests(), expected.endDigest);
        bool drawn = false;
        const Platform::ReplayOutcome outcome = player.Play(replay.until, [&](double seconds) {
            // The picture comes from the first callback at or after the asked time: for 2.5 s and
            // callbacks at 2.49 and 2.51, it shows 2.51. The flag is set before saving, so a
            // failed save is not tried again.
            if (drawn || seconds < replay.screenshotAt) return;
            drawn = true;
            picture->Draw(game.GetRuntime());
            if (picture->SavePng(replay.out, problem))
                Engine::Log::Info("replay: {} at {:.2f} s of play", replay.out, seconds);
            else
                Engine::Log::Error("replay: {}", problem);
        });
        result = FinishReplay(replay, file, outcome);
        if (!drawn) Engine::Log::Error("replay: the play ends before {} s; no picture", replay.screenshotAt);
        game.GetRuntime().Quit();
    }
    return result;
}

}  // namespace

int RunDesktopReplay(const CommonOptions& options, const ReplayOptions& replay) {
    if (!options.ApplyLogFile()) return ReplayBadFile;
    Platform::ReplayFile file, expected;
    ReplaySetup setup;
    SimulationProfile profile;
    if (!PrepareReplay(options, replay, file, expected, setup, profile)) return ReplayBadFile;
    if (replay.headless) return ReplayHeadlessWithPicture(replay, file, expected, setup, profile);

    Platform::DesktopOptions desktop;
    desktop.assetRoots = setup.AssetRoots();
    desktop.dataDirectory = setup.DataDirectory();
    desktop.fontFile = replay.font;
    desktop.seed = file.seed;
    desktop.record = false;
    Platform::DesktopFrontEnd game(desktop);
    if (setup.HasProfile()) ApplyProfile(profile, game.Device());
    std::string problem;
    if (!game.Open(problem)) {
        Engine::Log::Error("{}", problem);
        return ReplayBadFile;
    }
    if (!game.Start(file.scene)) return ReplayBadFile;
    Platform::DesktopReplayTarget target(game);
    Platform::ReplayPlayer player(file, target);
    if (!replay.expect.empty()) player.Expect(expected.Digests(), expected.endDigest);
    // The recorded pace (times --speed), unless the window cannot keep up.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    bool drawn = false;
    const Platform::ReplayOutcome outcome = player.Play(replay.until, [&](double seconds) {
        // A negative time means that no picture was asked for.
        if (!drawn && replay.screenshotAt >= 0 && seconds >= replay.screenshotAt) {
            drawn = true;
            if (!game.SaveScreenshot(replay.out, problem)) Engine::Log::Error("replay: {}", problem);
        }
        // Each moment is counted from the fixed start, so small sleep errors do not add up. At
        // speed 2, second 10 of the play is due 5 s after the start; the lower bound of 0.01 keeps
        // a speed of 0 from dividing by zero. A due time already past makes sleep_until return at
        // once, which lets a slow window catch up.
        const auto due = began + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(seconds / std::max(replay.speed, 0.01)));
        std::this_thread::sleep_until(due);
    });
    const int result = FinishReplay(replay, file, outcome);
    game.GetRuntime().Quit();
    return result;
}

namespace {}  // namespace

int RunDesktopPlay(const CommonOptions& options, const PlayOptions& play) {
    if (!options.ApplyLogFile()) return 1;
    return RunWindow(options, play);
}
