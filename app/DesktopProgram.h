#pragma once
// DesktopProgram: the part of cooking-game that draws. The cooking-game executable links no SDL, so
// its headless commands (prefs, autoplay, check-levels, --headless) start without loading the window's
// libraries; for the window and for screenshots it replaces itself with cooking-game-desktop, the same
// program built with the desktop front end, installed beside it, passing the same arguments.

#include <filesystem>

class DesktopProgram {
public:
    static constexpr const char* kName = "cooking-game-desktop";

    // Where the desktop program lies: beside the running executable.
    static std::filesystem::path Path();
    // Replaces this process with the desktop program, given the same arguments. Returns only when that
    // fails: 1, with the reason logged.
    static int Run(char** argv);
};
