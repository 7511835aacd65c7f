/*
 * Plays a scene without a window for a set stretch of time and turns the outcome into an exit
 * code: 0, or 1 on failure. The options are first resolved into asset roots, a data directory and
 * a profile, since the front end is built from them. After the play the recording is saved, then
 * the runtime quits, which is when a failure to store the settings shows.
 */
#include "app/PlayCommand.h"

#include <memory>

#include "app/ReplaySetup.h"
#include "app/SimulationProfile.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/replay/ReplayRecorder.h"

namespace {

constexpr double kDefaultHeadlessSeconds = 10;

int RunHeadless(const CommonOptions& options, const PlayOptions& play) {
    std::string problem;
    Platform::HeadlessOptions ho;
    ho.assetRoots = options.AssetRoots(problem);
    // An empty list is the failure signal; the reason is then in problem.
    if (ho.assetRoots.empty()) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    ho.dataDirectory = options.DataDirectory();
    SimulationProfile profile;
    if (!options.profile.empty() && !profile.Load(options.profile, problem)) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    Platform::HeadlessFrontEnd game(ho);
    profile.ApplyTo(game.Device());
    // Created before Start, so it is already in place when the first scene begins. It is built on
    // the game's runtime and declared after game, so it is destroyed first on every return.
    std::unique_ptr<Platform::ReplayRecorder> recorder;
    if (!play.record.empty())
        recorder = std::make_unique<Platform::ReplayRecorder>(game.GetRuntime(),
                                                              ReplaySetup::ProfileText(options.profile),
                                                              options.assets, play.scene, ho.seed);
    if (!game.Start(play.scene)) return 1;
    // Zero is a valid length; only a negative value selects the default, so -1 gives 10 seconds.
    const double seconds = options.seconds >= 0 ? options.seconds : kDefaultHeadlessSeconds;
    game.RealSeconds(seconds);
    Engine::Log::Info("headless: {} frames ({:.2f} s), {:.2f} s of game time, scene '{}'",
                      Engine::Time::FrameCount(), Engine::Time::UnscaledTime(),
                      Engine::Time::TimeSinceStart(), Engine::SceneManager::ActiveSceneName());
    if (recorder && !recorder->Save(play.record, problem)) {
        Engine::Log::Error("headless: --record: {}", problem);
        return 1;
    }
    recorder.reset();
    if (!game.GetRuntime().Quit()) {
        Engine::Log::Error("headless: the stored settings could not be saved in {}",
                           ho.dataDirectory.string());
        return 1;
    }
    return 0;
}

}  // namespace

int RunHeadlessPlay(const CommonOptions& options, const PlayOptions& play) {
    if (!options.ApplyLogFile()) return 1;
    return RunHeadless(options, play);
}
