#pragma once
// RunPlay: plays the game. Headless it runs on a fixed time step without a window until --seconds of
// game time have passed (ten when not given).

#include "app/CommonOptions.h"

int RunPlay(const CommonOptions& options, bool headless);
