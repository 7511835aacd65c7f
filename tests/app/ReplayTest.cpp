// Record and replay, run as a tester runs them: an autoplayed run recorded and replayed to the same
// outcome, headless twice and through the window's front end; a changed input named by its second; bad
// files refused with where and why; and the player's own data never touched.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "tests/support/GameCommand.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using Result = Testing::GameCommand::Result;

Result ReplayRunGame(const std::string& args, const std::string& environment = "") {
    return Testing::GameCommand::Run(COOKING_GAME_EXE, args, environment);
}

std::string ReplayProfile(const char* name) {
    return (Testing::TestGame::SourceDir() / "assets" / "Simulation" / name).string();
}

std::vector<std::string> ReplayLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void ReplayWriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const std::string& line : lines)
        out << line << '\n';
}

std::string ReplayDigestOf(const std::string& out) {
    const size_t at = out.find("digest: ");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

TEST(Replay, ARecordedRunPlaysBackToTheSameOutcomeHeadlessAndInTheWindow) {
    for (const char* profile : {"ConsentEea.json", "RateUs.json"}) {
        Testing::TempDirectory dir, home;
        const fs::path file = dir.Path() / "run.jsonl";
        const Result recorded = ReplayRunGame("autoplay --levels 1-2 --session --profile " +
                                              ReplayProfile(profile) + " --record " + file.string());
        ASSERT_EQ(recorded.code, 0) << profile << "\n" << recorded.out;
        // The player's own data directory is never written by a replay.
        const std::string env =
            "HOME=" + home.Path().string() + " XDG_DATA_HOME=" + (home.Path() / "data").string();
        const Result first = ReplayRunGame("replay --headless " + file.string(), env);
        const Result second = ReplayRunGame("replay --headless " + file.string(), env);
        EXPECT_EQ(first.code, 0) << profile << "\n" << first.out;
        EXPECT_NE(first.out.find("matches the recording"), std::string::npos) << first.out;
        EXPECT_EQ(ReplayDigestOf(first.out), ReplayDigestOf(second.out)) << profile;
        EXPECT_NE(ReplayDigestOf(first.out).find("\"level\":3"), std::string::npos)
            << "both levels won: " << first.out;
        // The same play through the window's front end, on a display that shows nothing.
        const Result window = ReplayRunGame("replay --speed 100000 " + file.string(),
                                            env + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(window.code, 0) << profile << "\n" << window.out;
        EXPECT_EQ(ReplayDigestOf(window.out), ReplayDigestOf(first.out)) << profile;
        EXPECT_TRUE(fs::is_empty(home.Path())) << profile << ": the player's data is untouched";
    }
}

TEST(Replay, AChangedInputIsNamedByTheSecondOfPlayWhereTheOutcomeMoves) {
    Testing::TempDirectory dir;
    const fs::path file = dir.Path() / "run.jsonl";
    ASSERT_EQ(ReplayRunGame("autoplay --levels 1 --record " + file.string()).code, 0);
    // Take away one press a little into the play (the frame's own events stay in order).
    std::vector<std::string> lines = ReplayLines(file);
    uint64_t frame = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto j = nlohmann::json::parse(lines[i]);
        if (j.contains("down") && j["f"].get<uint64_t>() > 600) {
            frame = j["f"].get<uint64_t>();
            nlohmann::json moved = j;
            moved["down"] = {5, 5};
            lines[i] = moved.dump();
            break;
        }
    }
    ASSERT_GT(frame, 0u);
    ReplayWriteLines(dir.Path() / "changed.jsonl", lines);
    const Result r = ReplayRunGame("replay --headless " + (dir.Path() / "changed.jsonl").string());
    EXPECT_EQ(r.code, 1) << r.out;
    // The recording keeps a digest every second; the first one after the change differs.
    const int second = static_cast<int>(frame / 60) + 1;
    EXPECT_NE(r.out.find("differs from second " + std::to_string(second) + " "), std::string::npos)
        << "frame " << frame << "\n"
        << r.out;

    // --update makes this run the baseline; then it matches.
    EXPECT_EQ(ReplayRunGame("replay --headless --update " + (dir.Path() / "changed.jsonl").string()).code, 0);
    EXPECT_EQ(ReplayRunGame("replay --headless " + (dir.Path() / "changed.jsonl").string()).code, 0);
    // And compared with the original's digests, it differs again.
    EXPECT_EQ(ReplayRunGame("replay --headless " + (dir.Path() / "changed.jsonl").string() + " --expect " +
                            file.string())
                  .code,
              1);
}

TEST(Replay, ADamagedFileOrAnotherFormatIsRefusedWithItsLineAndWhy) {
    Testing::TempDirectory dir;
    const fs::path file = dir.Path() / "run.jsonl";
    ASSERT_EQ(ReplayRunGame("autoplay --levels 1 --record " + file.string()).code, 0);
    const std::vector<std::string> good = ReplayLines(file);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string wantLine, wantText;
    };
    std::vector<std::string> cut(good.begin(), good.end() - 1);
    std::vector<std::string> broken = good;
    broken[3] = "{\"f\": 1, \"down\": [1";
    std::vector<std::string> other = good;
    auto header = nlohmann::json::parse(other[0]);
    header["replay"] = 99;
    other[0] = header.dump();
    std::vector<std::string> unknown = good;
    unknown[2] = R"({"f": 0, "jump": true})";
    const Case cases[] = {
        {"cut short", cut, "line " + std::to_string(cut.size()), "cut short"},
        {"a broken line", broken, "line 4", "not a JSON object"},
        {"another format", other, "line 1", "format version 99"},
        {"an unknown event", unknown, "line 3", "no event this build knows"},
    };
    for (const Case& c : cases) {
        ReplayWriteLines(dir.Path() / "bad.jsonl", c.lines);
        const Result r = ReplayRunGame("replay --headless " + (dir.Path() / "bad.jsonl").string());
        EXPECT_EQ(r.code, 2) << c.what << "\n" << r.out;
        EXPECT_NE(r.out.find("bad.jsonl: " + c.wantLine + ":"), std::string::npos) << c.what << "\n" << r.out;
        EXPECT_NE(r.out.find(c.wantText), std::string::npos) << c.what << "\n" << r.out;
    }
}

// Plays recorded by mouse in the window: a win, a time-out with the extra time, a retry, the settings, an
// offline spell. Each still leads to the outcome it had, second by second. After a deliberate change of
// layout or behaviour, `cooking-game replay --headless --update tests/data/Replays/NAME.jsonl`
// re-baselines one (the diff of its digest lines shows what moved).
TEST(Replay, ThePlaysRecordedInTheWindowStillLeadWhereTheyLed) {
    const fs::path folder = Testing::TestGame::TestData() / "Replays";
    int plays = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".jsonl") continue;
        ++plays;
        const Result r = ReplayRunGame("replay --headless " + entry.path().string());
        EXPECT_EQ(r.code, 0) << entry.path().filename() << "\n" << r.out;
        EXPECT_NE(r.out.find("matches the recording"), std::string::npos) << entry.path().filename() << "\n"
                                                                          << r.out;
    }
    EXPECT_GT(plays, 0) << "the recorded plays are in " << folder;
}

}  // namespace
