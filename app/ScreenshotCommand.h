#pragma once
// RunScreenshot: "cooking-game screenshot", one picture of the game without a display.
//
//   cooking-game screenshot --out FILE.png [--scene NAME] [--after SECONDS] [--level N] [--played]
//                           [--font FILE]
//
// It runs the game headless on the fixed time step for --after seconds of game time (0.5 when not
// given), from --scene (else the first scene of the build), then draws one frame with SDL's software
// renderer into a 720 x 1280 PNG. It never writes the player's data directory: without --data-dir the
// run keeps its files in a fresh temporary directory, removed afterwards.
//
// --level N shows level N once the game can load levels by number: the game sets ScreenshotLevelHook()
// to a function that loads one into the started game. Until then --level says it is not available yet
// and exits with code 2. --played first autoplays the level (N, else the one the game shows) to its
// win, answering the prompts and advertisements on the way as autoplay does, so the picture shows
// what follows a win (--after counts from there).

#include <functional>
#include <string>

#include "app/CommonOptions.h"

namespace Engine {
class Runtime;
}

struct ScreenshotOptions {
    std::string out;
    std::string scene;
    double after = 0.5;
    int level = -1;  // negative: none asked
    bool played = false;
    std::string font;
};

// Loads level `level` into the started game; false with a message when it cannot.
using ScreenshotLevelLoader = std::function<bool(Engine::Runtime& runtime, int level, std::string& problem)>;
// Empty until the game provides level loading.
ScreenshotLevelLoader& ScreenshotLevelHook();

enum ScreenshotExitCode { ScreenshotOk = 0, ScreenshotFailed = 1, ScreenshotNotAvailable = 2 };

int RunScreenshot(const CommonOptions& common, const ScreenshotOptions& options);
