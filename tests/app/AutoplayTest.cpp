// Every shipped level is played to its win panel by the autoplay, through pointer events only; the
// command writes its report.

#include <array>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "app/AutoplayCommand.h"
#include "app/SimulationProfile.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "platform/sdk/SimulatedSdks.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace {

// The levels whose templates are shipped, from the play scene's level table.
std::vector<int> ShippedLevels() {
    std::ifstream scene(Testing::TestGame::SourceDir() / "assets/Scenes/GamePlay.json");
    const nlohmann::json j = nlohmann::json::parse(scene);
    std::vector<int> out;
    for (const auto& o : j["objects"])
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c.value("$type", "") == "GameManager")
                for (size_t i = 0; i < c["LevelName"].size(); ++i) {
                    const int t = c["LevelName"][i].get<int>();
                    if (std::filesystem::exists(Testing::TestGame::SourceDir() /
                                                fmt::format("assets/Levels/Level{}.json", t)))
                        out.push_back(static_cast<int>(i) + 1);
                }
    return out;
}

TEST(Autoplay, EveryShippedLevelIsPlayedToTheWin) {
    const std::vector<int> levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    Engine::Log::SetStderrEnabled(false);
    for (int level : levels) {
        const AutoplayReport r = AutoplayLevel({Testing::TestGame::SourceDir() / "assets"}, level, {}, 600);
        EXPECT_TRUE(r.completed) << r.ToJson();
        EXPECT_GT(r.steps, 0) << r.ToJson();
        EXPECT_GE(r.parts, r.steps) << r.ToJson();
    }
    Engine::Log::SetStderrEnabled(true);
}

TEST(Autoplay, TheCommandReportsEachLevelAsJson) {
    Testing::TempDirectory dir;
    const std::filesystem::path report = dir.Path() / "report.json";
    const std::string command = std::string(COOKING_GAME_EXE) + " autoplay --levels 1 --assets " +
                                (Testing::TestGame::TestData() / "GameCore").string() + " --report " +
                                report.string() + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(report);
    const nlohmann::json j = nlohmann::json::parse(in);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["level"], 1);
    EXPECT_EQ(j[0]["template"], 1);
    EXPECT_EQ(j[0]["completed"], true);
    EXPECT_EQ(j[0]["steps"], 3) << "the test level";
    EXPECT_GT(j[0]["frames"].get<int>(), 0);
}

TEST(Autoplay, ASessionGoesFromLevelToLevelThroughTheWinPanel) {
    // Levels 1 and 2 in one run: the second starts from the first's Next, with no second start-up.
    Testing::TempDirectory data;
    {
        Engine::Settings preset(data.Path());
        preset.SetInt("Level", 1);
        preset.SetInt("VisibleLevel", 1);
        preset.Save();
    }
    Engine::Log::SetStderrEnabled(false);
    const std::vector<AutoplayReport> r =
        AutoplaySession({Testing::TestGame::SourceDir() / "assets"}, {1, 2}, data.Path(), 600);
    Engine::Log::SetStderrEnabled(true);
    ASSERT_EQ(r.size(), 2u);
    for (const AutoplayReport& level : r)
        EXPECT_TRUE(level.completed) << level.ToJson();
    EXPECT_EQ(r[1].templateNumber, 5) << "the level table's second dish";
    Engine::Settings stored(data.Path());
    EXPECT_EQ(stored.GetInt("ZelPrefs_SessionCount"), 1) << "one start of the game for both levels";
    EXPECT_GT(stored.GetInt("Level_2_Stars"), 0) << "the second level's stars stored";
}

TEST(Autoplay, ASessionPlaysLevelsSevenToNineInARow) {
    // The grilled fish, the fried chicken and the fries, each from the previous one's Next (an
    // interstitial comes up on the way, and the new scene's manager may sit where the old one was).
    Testing::TempDirectory data;
    {
        Engine::Settings preset(data.Path());
        preset.SetInt("Level", 7);
        preset.SetInt("VisibleLevel", 7);
        preset.Save();
    }
    Engine::Log::SetStderrEnabled(false);
    const std::vector<AutoplayReport> r =
        AutoplaySession({Testing::TestGame::SourceDir() / "assets"}, {7, 8, 9}, data.Path(), 600);
    Engine::Log::SetStderrEnabled(true);
    ASSERT_EQ(r.size(), 3u);
    const int templates[] = {8, 9, 10};
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_TRUE(r[i].completed) << r[i].ToJson();
        EXPECT_EQ(r[i].templateNumber, templates[i]) << r[i].ToJson();
    }
}

TEST(Autoplay, ASessionGoesOnFromTheLastLevelToTheFirst) {
    // The tokoyami is the last level: its win panel's Next leads back to level 1, and the command takes
    // that order for a session.
    Testing::TempDirectory data;
    {
        Engine::Settings preset(data.Path());
        preset.SetInt("Level", 25);
        preset.SetInt("VisibleLevel", 25);
        preset.Save();
    }
    Engine::Log::SetStderrEnabled(false);
    const std::vector<AutoplayReport> r =
        AutoplaySession({Testing::TestGame::SourceDir() / "assets"}, {25, 1}, data.Path(), 600);
    Engine::Log::SetStderrEnabled(true);
    ASSERT_EQ(r.size(), 2u);
    for (const AutoplayReport& level : r)
        EXPECT_TRUE(level.completed) << level.ToJson();
    EXPECT_EQ(r[0].templateNumber, 2) << "level 25 plays template 2";
    EXPECT_EQ(r[1].level, 1);
    EXPECT_EQ(r[1].templateNumber, 1);
}

TEST(Autoplay, TheRateUsProfileIsAnsweredAndTheLevelStillWon) {
    // The profile's remote settings open the rate-us prompt in the middle of level 1; the autoplay gives
    // five stars and submits the store's review prompt, as a player would.
    SimulationProfile profile;
    std::string problem;
    ASSERT_TRUE(profile.Load(Testing::TestGame::SourceDir() / "assets/Simulation/RateUs.json", problem))
        << problem;
    Engine::Log::SetStderrEnabled(false);
    const AutoplayReport r = AutoplayLevel({Testing::TestGame::SourceDir() / "assets"}, 1, {}, 600, &profile);
    Engine::Log::SetStderrEnabled(true);
    Platform::Sdk::SimulatedSdks::UseProfileFile({});
    EXPECT_TRUE(r.completed) << r.ToJson();
    EXPECT_TRUE(Platform::Sdk::SimulatedSdks::Instance().storeReview.calls.Contains("prompt closed: Submit"));
}

TEST(Autoplay, TheSurfaceTestLevelIsRubbedToTheWin) {
    // An erase surface, then a paint surface, laid over the shipped assets as `--assets` does.
    Engine::Log::SetStderrEnabled(false);
    const AutoplayReport r = AutoplayLevel(
        {Testing::TestGame::TestData() / "Surfaces", Testing::TestGame::SourceDir() / "assets"}, 1, {}, 120);
    Engine::Log::SetStderrEnabled(true);
    EXPECT_TRUE(r.completed) << r.ToJson();
    EXPECT_EQ(r.steps, 2) << r.ToJson();
}

TEST(Autoplay, AnUnfinishableLevelSaysWhereItStopped) {
    // The drag test level counts five parts but its objects report two. The monetization layer starts
    // itself (as shipped), so the loading screens get their privacy acceptance.
    Engine::Log::SetStderrEnabled(false);
    const std::filesystem::path data = Testing::TestGame::TestData();
    const AutoplayReport r = AutoplayLevel(
        {data / "GameCore", data / "Startup", data, Testing::TestGame::SourceDir() / "assets"}, 9, {}, 120);
    Engine::Log::SetStderrEnabled(true);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.stuckStep, 0);
    EXPECT_FALSE(r.unplayed.empty());
    EXPECT_NE(r.ToJson().find("\"unplayed\""), std::string::npos);
}

TEST(Autoplay, LevelListsTakeSinglesAndRanges) {
    std::string problem;
    EXPECT_EQ(ParseLevelList("1,2", problem), (std::vector<int>{1, 2}));
    EXPECT_EQ(ParseLevelList("3-5,9", problem), (std::vector<int>{3, 4, 5, 9}));
    EXPECT_TRUE(ParseLevelList("4-2", problem).empty());
    EXPECT_NE(problem.find("4-2"), std::string::npos);
    EXPECT_TRUE(ParseLevelList("x", problem).empty());
}

}  // namespace
