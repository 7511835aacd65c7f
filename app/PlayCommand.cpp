#include "app/PlayCommand.h"

#include "app/SimulationProfile.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/headless/HeadlessFrontEnd.h"

namespace {

constexpr double kDefaultHeadlessSeconds = 10;

int RunHeadless(const CommonOptions& options, const PlayOptions& play) {
    std::string problem;
    Platform::HeadlessOptions ho;
    ho.assetRoots = options.AssetRoots(problem);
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
    if (!game.Start(play.scene)) return 1;
    const double seconds = options.seconds >= 0 ? options.seconds : kDefaultHeadlessSeconds;
    game.RealSeconds(seconds);
    Engine::Log::Info("headless: {} frames ({:.2f} s), {:.2f} s of game time, scene '{}'",
                      Engine::Time::FrameCount(), Engine::Time::UnscaledTime(),
                      Engine::Time::TimeSinceStart(), Engine::SceneManager::ActiveSceneName());
    game.GetRuntime().Quit();
    return 0;
}

// A profile named on the command line sets the desktop's starting connection, language and version;
// the player then switches the connection with the front-end controls.
void ApplyProfile(const SimulationProfile& profile, Platform::DesktopDevice& device) {
    using Engine::NetworkReachability;
    device.SetReachability(!profile.online                  ? NetworkReachability::NotReachable
                           : profile.connection == "mobile" ? NetworkReachability::ReachableViaCarrierData
                                                            : NetworkReachability::ReachableViaLocalArea);
    device.SetLanguage(profile.language);
    device.SetVersion(profile.version);
}

int RunDesktop(const CommonOptions& options, const PlayOptions& play) {
    std::string problem;
    Platform::DesktopOptions desktop;
    desktop.assetRoots = options.AssetRoots(problem);
    if (desktop.assetRoots.empty()) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    desktop.dataDirectory = options.DataDirectory();
    desktop.fontFile = play.font;
    SimulationProfile profile;
    if (!options.profile.empty() && !profile.Load(options.profile, problem)) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    Platform::DesktopFrontEnd game(desktop);
    if (!options.profile.empty()) ApplyProfile(profile, game.Device());
    if (!game.Open(problem)) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    if (!game.Start(play.scene)) return 1;
    game.Run(options.seconds);
    return 0;
}

}  // namespace

int RunPlay(const CommonOptions& options, const PlayOptions& play) {
    if (!options.ApplyLogFile()) return 1;
    return play.headless ? RunHeadless(options, play) : RunDesktop(options, play);
}
