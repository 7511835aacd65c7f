#include "app/DesktopPlayCommand.h"

#include "app/SimulationProfile.h"
#include "engine/log/Log.h"
#include "platform/desktop/DesktopFrontEnd.h"

namespace {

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

int RunDesktopPlay(const CommonOptions& options, const PlayOptions& play) {
    if (!options.ApplyLogFile()) return 1;
    return RunWindow(options, play);
}
