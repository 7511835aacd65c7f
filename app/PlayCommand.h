#pragma once
// RunPlay: plays the game. By default in a desktop window (see platform/desktop/DesktopFrontEnd.h),
// until the window closes or --seconds of wall-clock time have passed; without a display it says so
// and fails. Headless it runs on a fixed time step without a window for --seconds of frames (ten when
// not given): 60 frames a second, whether the game's clock runs or stands still behind a full-screen
// advertisement.

#include <string>

#include "app/CommonOptions.h"

struct PlayOptions {
    bool headless = false;
    // --font: the TrueType font for text (empty: $COOKING_GAME_FONT, else DejaVu Sans).
    std::string font;
    // --scene: the scene to start in (empty: the first of the build list), e.g. the developer ad screen.
    std::string scene;
};

int RunPlay(const CommonOptions& options, const PlayOptions& play);
