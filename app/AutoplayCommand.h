#pragma once
// RunAutoplay: `cooking-game autoplay --levels LIST [--report FILE.json]`: plays each level in the
// headless front end through the real pointer path and reports, per level, whether it finished and
// what it took. Each level starts from a fresh data directory preset with "Level" and "VisibleLevel"
// at that level, unless --data-dir is given. Exit code 0 when every level finished.

#include <string>
#include <vector>

#include "app/CommonOptions.h"

// "1,2", "1-25", "1-3,7": the levels in order; empty with a message on a bad list.
std::vector<int> ParseLevelList(const std::string& text, std::string& problem);

int RunAutoplay(const CommonOptions& options, const std::string& levels, const std::string& reportFile);
