#pragma once
// RunAutoplay: `cooking-game autoplay --levels LIST [--report FILE.json]`: plays each level in the
// headless front end through the real pointer path and reports, per level, whether it finished and
// what it took. Each level starts from a fresh data directory preset with "Level" and "VisibleLevel"
// at that level, unless --data-dir is given. Exit code 0 when every level finished.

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

int RunAutoplay(const CommonOptions& options, const std::string& levels, const std::string& reportFile);
