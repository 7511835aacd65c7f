#pragma once
// RunReplay: "cooking-game replay FILE", a recorded play played back headless (the window's replay is
// app/DesktopPlayCommand.h):
//
//   cooking-game replay FILE [--headless] [--until SECONDS] [--expect FILE] [--update]
//                            [--screenshot-at SECONDS --out F.png] [--speed N]
//
// The play runs from the recorded start (its stored settings, profile, --assets overlay and seed) in a
// fresh data directory unless --data-dir names one, with the outside services' stand-ins delivering
// frame by frame. At the end it prints the outcome's digest and compares it, second by second, with
// the recording's (or with those of --expect's replay file); the first second that differs is named.
// --update writes this run's digests into the file instead (a new baseline after a deliberate change).
// Exit code 0 when everything matches (or was updated), 1 when it differs, 2 on a bad file.

#include <string>

#include "app/CommonOptions.h"

struct ReplayOptions {
    std::string file;
    std::string expect;
    double until = -1;
    bool update = false;
    bool headless = false;
    double speed = 1;
    double screenshotAt = -1;
    std::string out;
    std::string font;
};

enum ReplayExitCode { ReplayMatches = 0, ReplayDiffers = 1, ReplayBadFile = 2 };

namespace Platform {
class ReplayFile;
struct ReplayOutcome;
}  // namespace Platform
class ReplaySetup;
struct SimulationProfile;

int RunReplay(const CommonOptions& options, const ReplayOptions& replay);
// Reads the file and, with --expect, the digests to compare with, and prepares the recorded start (its
// data directory, asset roots and profile) in `setup` and `profile`; false once the reason is logged (a
// bad file, exit 2). Shared by the headless replay and the window's.
bool PrepareReplay(const CommonOptions& options, const ReplayOptions& replay, Platform::ReplayFile& file,
                   Platform::ReplayFile& expected, ReplaySetup& setup, SimulationProfile& profile);
// What the end of a replay prints, and its exit code (with --update, the file rewritten with this run's
// digests); shared by the headless replay and the window's.
int FinishReplay(const ReplayOptions& replay, Platform::ReplayFile& file,
                 const Platform::ReplayOutcome& outcome);
