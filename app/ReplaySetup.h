#pragma once
// ReplaySetup: the world a recorded play starts from, rebuilt in a fresh folder: the stored settings
// of the recording in its own data directory (or a given one), the recorded simulation profile and
// --assets overlay as files, and the asset roots to run with. The player's own data directory is never
// touched unless it is named. The folder goes with the setup.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/replay/ReplayFile.h"

struct SimulationProfile;

class ReplaySetup {
public:
    ReplaySetup() = default;
    ~ReplaySetup();
    ReplaySetup(const ReplaySetup&) = delete;
    ReplaySetup& operator=(const ReplaySetup&) = delete;

    // `dataDirectory` empty: a fresh one. False with the reason when the world cannot be rebuilt.
    bool Prepare(const Platform::ReplayFile& file, const std::filesystem::path& dataDirectory,
                 const std::vector<std::filesystem::path>& shippedRoots, SimulationProfile& profile,
                 std::string& problem);

    const std::filesystem::path& DataDirectory() const { return dataDirectory_; }
    const std::vector<std::filesystem::path>& AssetRoots() const { return assetRoots_; }
    bool HasProfile() const { return hasProfile_; }

    // The profile text and the overlay folder of a run to record, for the recorder.
    static std::string ProfileText(const std::string& profileFile);

private:
    std::filesystem::path folder_;
    std::filesystem::path dataDirectory_;
    std::vector<std::filesystem::path> assetRoots_;
    bool hasProfile_ = false;
};
