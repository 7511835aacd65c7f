/*
 * Runs the level checker on the data of an engine runtime that has no scene started, prints each
 * finding to standard output and turns the error count into the exit code.
 */
#include "app/CheckLevelsCommand.h"

#include <iostream>

#include "app/LevelChecker.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

int RunCheckLevels(const CommonOptions& options) {
    if (!options.ApplyLogFile()) return 1;
    std::string problem;
    Engine::RuntimeOptions ro;
    ro.assetRoots = options.AssetRoots(problem);
    // AssetRoots sets the problem text in exactly the cases where it returns no roots, so an empty
    // list means there is a message to log.
    if (ro.assetRoots.empty()) {
        Engine::Log::Error("{}", problem);
        return 1;
    }
    // A runtime without a scene: its asset database loads the data, nothing is played.
    Engine::Log::SetStderrEnabled(false);
    Engine::Runtime runtime(ro);
    LevelChecker checker(runtime.Assets());
    const std::vector<LevelProblem> problems = checker.CheckAll();
    Engine::Log::SetStderrEnabled(true);
    int errors = 0, warnings = 0;
    for (const LevelProblem& p : problems) {
        std::cout << p.ToString() << "\n";
        (p.error ? errors : warnings) += 1;
    }
    std::cout << "check-levels: " << errors << " error(s), " << warnings << " warning(s)\n";
    return errors ? 1 : 0;
}
