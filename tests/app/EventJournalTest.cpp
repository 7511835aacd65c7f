// The analytics events a player's session produces, as the outside services receive them: autoplaying
// level 1, and level 2, each from a first launch, must give its reference journal, line for line. Times and
// values that depend on the clock are masked. After a deliberate change, regenerate the reference with
// COOKING_UPDATE_REFERENCES=1 and review its diff.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "app/AutoplayCommand.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "game/core/GameConstants.h"
#include "platform/sdk/core/EventsFile.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace {

// Members whose values follow the clock rather than the play.
const char* const kMasked[] = {"time", "AB_test", "level_play_time"};

void Mask(nlohmann::ordered_json& j) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            bool masked = false;
            for (const char* m : kMasked)
                masked = masked || key == m;
            if (masked)
                value = "*";
            else
                Mask(value);
        }
    } else if (j.is_array()) {
        for (auto& e : j)
            Mask(e);
    }
}

std::vector<std::string> MaskedLines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(line);
        Mask(j);
        out.push_back(j.dump());
    }
    return out;
}

class EventJournal : public testing::TestWithParam<int> {};

TEST_P(EventJournal, AutoplayOfALevelMatchesTheReference) {
    const int level = GetParam();
    Testing::TempDirectory data;
    {
        Engine::Settings preset(data.Path());
        preset.SetInt(Game::GameConstants::Level, level);
        preset.SetInt(Game::GameConstants::VisibleLevel, level);
        preset.Save();
    }
    Engine::Log::SetStderrEnabled(false);
    const AutoplayReport r =
        AutoplayLevel({Testing::TestGame::SourceDir() / "assets"}, level, data.Path(), 600);
    Engine::Log::SetStderrEnabled(true);
    ASSERT_TRUE(r.completed) << r.ToJson();

    const std::vector<std::string> got = MaskedLines(data.Path() / Platform::Sdk::EventsFile::FileName);
    const std::filesystem::path reference =
        Testing::TestGame::TestData() / "Reference" / ("Level" + std::to_string(level) + "Events.jsonl");
    if (std::getenv("COOKING_UPDATE_REFERENCES")) {
        std::ofstream out(reference);
        for (const std::string& line : got)
            out << line << '\n';
    }
    std::vector<std::string> want;
    std::ifstream in(reference);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) want.push_back(line);
    ASSERT_FALSE(want.empty()) << reference << " is missing";
    for (size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string g = i < got.size() ? got[i] : "(nothing)";
        const std::string w = i < want.size() ? want[i] : "(nothing)";
        ASSERT_EQ(g, w) << "line " << i + 1 << " of the journal of level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstTwoLevels, EventJournal, testing::Values(1, 2));

}  // namespace
