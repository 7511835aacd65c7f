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

// --seconds counts the front end's frames: a later session opens with an app-open advertisement, which
// stops the game's clock, and the run still ends after the same number of frames.
TEST(CookingGameCli, HeadlessPlayRunsTheGivenSecondsOfFramesWhateverTheGameClockDoes) {
    struct Case {
        const char* name;
        bool laterSession;
        const char* frames;
    };
    for (const Case& c : {Case{"first session", false, "60 frames (1.00 s), 1.00 s of game time"},
                          Case{"later session", true, "300 frames (5.00 s)"}}) {
        Testing::TempDirectory dir;
        const std::string d = " --data-dir " + dir.Path().string();
        if (c.laterSession) {
            // What a first session leaves behind once the policy is accepted and consent answered.
            ASSERT_EQ(RunGame("prefs set ZelPrefs_PrivacyPolicy 1 --int" + d).code, 0);
            ASSERT_EQ(RunGame("prefs set ZelPrefs_HasUserConsent 1 --int" + d).code, 0);
            ASSERT_EQ(RunGame("prefs set ZelPrefs_SessionCount 1 --int" + d).code, 0);
            ASSERT_EQ(RunGame("prefs set IABTCF_PurposeConsents 1111 --string" + d).code, 0);
        }
        Result r = RunGame(std::string("--headless --seconds ") + (c.laterSession ? "5" : "1") + d);
        EXPECT_EQ(r.code, 0) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find(c.frames), std::string::npos) << c.name << "\n" << r.out;
        if (c.laterSession) {
            EXPECT_NE(r.out.find("App Open"), std::string::npos) << "the advertisement froze the game\n"
                                                                 << r.out;
        }
    }
}

// A disk that takes nothing (files may not grow, as on a full disk): a run that could not save what the
// player stored ends as a failure, saying where.
TEST(CookingGameCli, ARunThatCouldNotSaveTheStoredSettingsEndsAsAFailure) {
    for (const char* command : {"autoplay --levels 1", "--headless --seconds 1"}) {
        Testing::TempDirectory dir;
        const Result r =
            Testing::GameCommand::Run(std::string("trap '' XFSZ; ulimit -f 0; ") + COOKING_GAME_EXE,
                                      std::string(command) + " --data-dir " + dir.Path().string());
        EXPECT_EQ(r.code, 1) << command << "\n" << r.out;
        EXPECT_NE(r.out.find("the stored settings could not be saved in " + dir.Path().string()),
                  std::string::npos)
            << command << "\n"
            << r.out;
    }
}

}  // namespace
