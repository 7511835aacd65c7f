#pragma once
// RunDesktopPlay: plays the game in a desktop window (see platform/desktop/DesktopFrontEnd.h) until the
// window closes or --seconds of wall-clock time have passed; without a display it says so and fails.
// Part of the desktop program (cooking-game-desktop), which the cooking-game command starts for it.

#include "app/CommonOptions.h"
#include "app/PlayCommand.h"

int RunDesktopPlay(const CommonOptions& options, const PlayOptions& play);

// "cooking-game replay FILE" in the window (or, with --headless, without one: for --screenshot-at);
// see app/ReplayCommand.h.
struct ReplayOptions;
int RunDesktopReplay(const CommonOptions& options, const ReplayOptions& replay);
