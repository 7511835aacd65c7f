#pragma once
// RunScreenshot: "cooking-game screenshot", one picture of the game without a display.
//
//   cooking-game screenshot --out FILE.png [--scene NAME] [--after SECONDS] [--level N [--played |
//                           --step K]] [--size WxH] [--font FILE]
//
// It runs the game headless on the fixed time step for --after seconds of game time (0.5 when not
// given), from --scene (else the first scene of the build), then draws one frame with SDL's software
// renderer into a PNG of the screen's size: 720 x 1280, or --size (another phone shape, such as
// 720x1560 for 9:19.5 or 960x1280 for 3:4). It never writes the player's data directory: without --data-dir
// the run keeps its files in a fresh temporary directory, removed afterwards.
//
// --level N shows level N, loaded as the game's own navigation does (LoadGameLevel). --played first
// autoplays the level (N, else the one the game shows) to its win, answering the prompts and
// advertisements on the way as autoplay does, so the picture shows what follows a win (--after counts
// from there). --step K autoplays the steps before step K of the level and stops once step K has come
// in (--after counts from there), so every step's look can be seen without playing by hand.

#include <string>

#include "app/CommonOptions.h"

struct ScreenshotOptions {
    std::string out;
    std::string scene;
    double after = 0.5;
    int level = -1;  // negative: none asked
    bool played = false;
    int step = 0;  // 0: none asked
    std::string font;
    // The screen in pixels; 0 keeps the 720 x 1280 design.
    int width = 0;
    int height = 0;
};

enum ScreenshotExitCode { ScreenshotOk = 0, ScreenshotFailed = 1 };

int RunScreenshot(const CommonOptions& common, const ScreenshotOptions& options);
