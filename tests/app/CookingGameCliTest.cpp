// The cooking-game executable, run as a tester runs it.

#include <string>

#include <gtest/gtest.h>

#include "tests/support/GameCommand.h"
#include "tests/support/TempDirectory.h"

namespace {

using Result = Testing::GameCommand::Result;

Result RunGame(const std::string& args) {
    return Testing::GameCommand::Run(COOKING_GAME_EXE, args);
}

TEST(CookingGameCli, PrefsPresetAndReadBackThroughTheDataDirectory) {
    Testing::TempDirectory dir;
    const std::string d = " --data-dir " + dir.Path().string();
    EXPECT_EQ(RunGame("prefs set Level 12 --int" + d).code, 0);
    EXPECT_EQ(RunGame("prefs" + d + " set revenue_add 0.5 --string").code, 0)
        << "options before the command words";
    EXPECT_EQ(RunGame("--data-dir " + dir.Path().string() + " prefs set Level 13").code, 0)
        << "keeps the int type";
    Result list = RunGame("prefs list" + d);
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, "Level\tint\t13\nrevenue_add\tstring\t0.5\n");
    EXPECT_EQ(RunGame("prefs get Missing" + d).code, 1);
}

TEST(CookingGameCli, HeadlessPlayRunsTheGivenSimulatedSeconds) {
    Testing::TempDirectory dir;
    Result r = RunGame("--headless --seconds 1 --data-dir " + dir.Path().string());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("60 frames, 1.00 s of game time"), std::string::npos) << r.out;
}

}  // namespace
