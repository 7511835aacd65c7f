#pragma once
// RunHeadlessPlay: plays the game headless, on a fixed time step without a window, for --seconds of
// frames (ten when not given): 60 frames a second, whether the game's clock runs or stands still
// behind a full-screen advertisement. The window is app/DesktopPlayCommand.h.

#include <string>

#include "app/CommonOptions.h"

struct PlayOptions {
    bool headless = false;
    // --font: the TrueType font for text (empty: $COOKING_GAME_FONT, else Comfortaa, else DejaVu Sans).
    std::string font;
    // --scene: the scene to start in (empty: the first of the build list), e.g. the developer ad screen.
    std::string scene;
    // --record: the play is written there as a replay file when it ends.
    std::string record;
};

int RunHeadlessPlay(const CommonOptions& options, const PlayOptions& play);
