#pragma once
// RunAutoplay: `cooking-game autoplay --levels LIST [--session] [--report FILE.json]`: plays each level
// in the headless front end through the real pointer path and reports, per level, whether it finished
// and what it took. Each level starts from a fresh data directory preset with "Level" and
// "VisibleLevel" at that level, unless --data-dir is given. With --session the levels (consecutive,
// e.g. 1-3) are played one after another in one run of the game, as a player does: the win panel's
// Next leads to the next level, with the advertisements that come on the way. Exit code 0 when every
// level finished.

#include <filesystem>
#include <string>
#include <vector>

#include "app/Autoplayer.h"
#include "app/CommonOptions.h"

// "1,2", "1-25", "1-3,7": the levels in order; empty with a message on a bad list.
std::vector<int> ParseLevelList(const std::string& text, std::string& problem);

struct SimulationProfile;

// Plays one level from the start of the game: in `dataDirectory`, or in a fresh one preset with the
// level (removed afterwards) when it is empty.
AutoplayReport AutoplayLevel(const std::vector<std::filesystem::path>& assetRoots, int level,
                             const std::filesystem::path& dataDirectory, double maxSeconds,
                             const SimulationProfile* profile = nullptr);

// What a run records as a replay file (autoplay --record).
struct AutoplayRecording {
    std::filesystem::path file;
    std::string profileText;              // the simulation profile's text, "" for none
    std::filesystem::path assetsOverlay;  // an --assets folder, empty for none
};

// Plays consecutive levels in one run of the game, from the first: each win panel's Next leads to the
// next. Stops at the first level that does not finish. With `record` the run is written as a replay.
std::vector<AutoplayReport> AutoplaySession(const std::vector<std::filesystem::path>& assetRoots,
                                            const std::vector<int>& levels,
                                            const std::filesystem::path& dataDirectory, double maxSeconds,
                                            const SimulationProfile* profile = nullptr,
                                            const AutoplayRecording* record = nullptr);

int RunAutoplay(const CommonOptions& options, const std::string& levels, const std::string& reportFile,
                bool session = false, const std::string& recordFile = {});
