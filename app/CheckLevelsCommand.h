#pragma once
// RunCheckLevels: `cooking-game check-levels [--assets DIR]`: checks every level template and the play
// scene's level table, prints each problem with its file, object and field, and exits non-zero when
// there is an error (warnings alone, such as a template not shipped yet, pass).

#include "app/CommonOptions.h"

int RunCheckLevels(const CommonOptions& options);
