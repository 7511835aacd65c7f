/*
 * Rebuilds on disk the start a recording was made from: stored settings, asset overlay and
 * profile, unpacked into a fresh temporary folder. Prepare has to succeed before the asset roots
 * and data directory are used, and the object must live as long as the run, because its destructor
 * removes the folder. It also changes the process-wide settings of the simulated SDKs, which the
 * destructor resets.
 */
#include "app/ReplaySetup.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/SimulationProfile.h"
#include "platform/sdk/SimulatedSdks.h"
#include "platform/sdk/core/SimulationSettings.h"

namespace fs = std::filesystem;

namespace {

bool ReplayWriteFile(const fs::path& file, const std::string& bytes, std::string& problem) {
    std::error_code ec;
    // The error code is not looked at: if the folder is missing, the file fails to open and the
    // stream check below reports it.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        problem = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace

ReplaySetup::~ReplaySetup() {
    // Replays run frames-delivered stand-ins; the next run in this process sets its own.
    Platform::Sdk::SimulatedSdks::SetAdjustments({});
    std::error_code ec;
    // Empty when Prepare never made a folder. A data directory named by the caller lies elsewhere
    // and is kept.
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

std::string ReplaySetup::ProfileText(const std::string& profileFile) {
    if (profileFile.empty()) return {};
    std::ifstream in(profileFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ReplaySetup::Prepare(const Platform::ReplayFile& file, const fs::path& dataDirectory,
                          const std::vector<fs::path>& shippedRoots, SimulationProfile& profile,
                          std::string& problem) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "cooking-game-replay-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) {
        problem = "cannot make a folder for the replay";
        return false;
    }
    // Stored at once, so the destructor also cleans up when a later step fails.
    folder_ = pattern;
    dataDirectory_ = dataDirectory.empty() ? folder_ / "data" : dataDirectory;
    fs::create_directories(dataDirectory_, ec);
    // With no recorded settings, whatever the data directory already holds stays in use.
    if (!file.settingsJson.empty() &&
        !ReplayWriteFile(dataDirectory_ / "settings.json", file.settingsJson, problem))
        return false;
    assetRoots_.clear();
    if (!file.assets.empty()) {
        for (const auto& [path, bytes] : file.assets) {
            // The test for ".." looks at the plain text, so a name like "a..b.png" is refused too.
            const fs::path relative(path);
            // The overlay stays inside its folder whatever its paths say.
            if (relative.is_absolute() || path.find("..") != std::string::npos) {
                problem = "the recorded assets name a path outside their folder: " + path;
                return false;
            }
            if (!ReplayWriteFile(folder_ / "assets" / relative, bytes, problem)) return false;
        }
        assetRoots_.push_back(folder_ / "assets");
    }
    // The overlay's folder, if there is one, stays ahead of the shipped roots in the list.
    assetRoots_.insert(assetRoots_.end(), shippedRoots.begin(), shippedRoots.end());
    hasProfile_ = !file.profileJson.empty();
    if (hasProfile_) {
        const fs::path profileFile = folder_ / "profile.json";
        if (!ReplayWriteFile(profileFile, file.profileJson, problem)) return false;
        if (!profile.Load(profileFile, problem)) return false;
    } else {
        Platform::Sdk::SimulatedSdks::UseProfileFile({});
    }
    // The stand-ins deliver their callbacks frame by frame in a replay: never on free-running threads.
    Platform::Sdk::SimulatedSdks::SetAdjustments(
        [](Platform::Sdk::SimulationSettings& s) { s.freeRunning = false; });
    return true;
}
