// The road of one action, through a whole level: press, drag held in the play area, release on a slot,
// the step's sequence, the part reported, the progress bar, the step switch, and the completion with
// the stars stored, the level counters advanced and the win panel; then Next.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/analytics/AnalyticsJournal.h"
#include "game/core/GameConstants.h"
#include "game/core/LevelLoad.h"
#include "tests/game/GameTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using Testing::PlayScene;

TEST(LevelPlay, TheTestLevelPlaysFromTheFirstStepToTheWinPanel) {
    PlayScene s;
    ASSERT_TRUE(s.started);
    ASSERT_NE(s.Level(), nullptr) << "level 1 placed on the first entry";
    EXPECT_TRUE(s.Active("TestLevel/Play/Step1"));
    EXPECT_FALSE(s.Active("TestLevel/Play/Step2"));
    EXPECT_EQ(s.Setting(Game::GameConstants::Level), 1) << "first run sets Level";
    EXPECT_EQ(s.Setting(Game::GameConstants::VisibleLevel), 1);
    s.game.Seconds(1);  // the play interface shows 0.4 s in; the apple's activation hop lasts 1 s
    EXPECT_TRUE(s.Active("Canvas/GamePlayUi")) << "the play interface shows";

    // A drag past the play area's right edge keeps the apple on the edge while it follows in Y.
    Engine::SceneObject* apple = s.Find("TestLevel/Play/Step1/Apple");
    s.game.Press(s.ScreenOf("TestLevel/Play/Step1/Apple"));
    s.game.Frames(1);
    s.game.Move(s.game.ToScreen({6, 0.5f, 0}));
    s.game.Frames(2);
    EXPECT_FLOAT_EQ(apple->GetTransform().Position().x, 4.2f) << "clamped at the right edge";
    EXPECT_NEAR(apple->GetTransform().Position().y, 0.5f, 1e-3f) << "still following in Y";
    // Released away from the bowl: nothing placed, still draggable.
    s.game.Release();
    s.game.Frames(1);
    EXPECT_FALSE(s.Active("TestLevel/Play/Step1/Bowl/AppleInBowl"));
    EXPECT_EQ(s.Level()->TaskCount, 0);

    s.game.Drag(s.game.ToScreen(apple->GetTransform().Position()), s.ScreenOf("TestLevel/Play/Step1/Bowl"),
                12);
    EXPECT_TRUE(s.Active("TestLevel/Play/Step1/Bowl/AppleInBowl")) << "the slot shows the placed apple";
    auto* fill = s.Find("Canvas/GamePlayUi/ProgressBar/Fill")->GetComponent<Engine::UiImage>();
    s.game.Seconds(0.3);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1) << "one part of one";
    EXPECT_EQ(s.Find("Canvas/GamePlayUi/ProgressBar/Percentage")->GetComponent<Engine::UiText>()->text,
              "100%");
    s.game.Seconds(0.2);
    EXPECT_EQ(s.Level()->TaskCount, 1) << "the next step after the 0.4 s transition";
    EXPECT_TRUE(s.Active("TestLevel/Play/Step2"));
    EXPECT_FALSE(s.Active("TestLevel/Play/Step1"));

    s.game.Seconds(1);
    s.game.Tap(s.ScreenOf("TestLevel/Play/Step2/Switch"));
    EXPECT_TRUE(s.Active("TestLevel/Play/Step2/Light"));
    s.game.Seconds(1.5);
    s.game.Tap(s.ScreenOf("TestLevel/Play/Step3/Spoon"));
    // The spoon's move and wait (1 s), the transition (0.4 s), the completion effect 1 s later.
    s.game.Seconds(2.5);
    EXPECT_TRUE(s.Level()->IsCompleted());
    EXPECT_EQ(s.Setting("Level_1_Stars"), 3);
    EXPECT_EQ(s.Setting(Game::GameConstants::Level), 2);
    EXPECT_EQ(s.Setting(Game::GameConstants::VisibleLevel), 2);
    s.game.Seconds(2);  // 1.5 s to the eating panel, 0.5 s without an eating scene
    EXPECT_TRUE(s.Active("Canvas/WinPanel"));
    EXPECT_TRUE(s.Active("TestLevel/WinMode"));
    EXPECT_FALSE(s.Active("Canvas/GamePlayUi"));

    // The counters were saved with the stars: once the writer is done (headless frames take no wall
    // time), a fresh store of the same directory has them.
    EXPECT_TRUE(s.game.Settings().WaitForWrites());
    EXPECT_FALSE(s.game.Settings().HasUnsavedChanges());
    Engine::Settings reread(s.game.DataDirectory());
    EXPECT_EQ(reread.GetInt(Game::GameConstants::Level), 2);
    EXPECT_EQ(reread.GetInt(Game::GameConstants::VisibleLevel), 2);
    EXPECT_EQ(reread.GetInt(Game::GameConstants::islevelComplete), 1);
}

TEST(LevelPlay, TheStructuredEventsFollowTheSteps) {
    PlayScene s;
    s.PlayTestLevel();
    std::vector<std::string> structured;
    for (const Game::AnalyticsEvent& e : Game::AnalyticsJournal::Events())
        if (e.name != "GameData")
            structured.push_back(e.name + (e.name.rfind("mode", 0) == 0 ? " " + e.parameters[2].second : ""));
    EXPECT_EQ(structured, (std::vector<std::string>{"level_started", "mode_started 0", "mode_finished 0",
                                                    "mode_started 1", "mode_finished 1", "mode_started 2",
                                                    "mode_finished 2", "level_finished"}));
}

TEST(LevelPlay, NextReloadsIntoTheNextLevel) {
    PlayScene s;
    s.PlayTestLevel();
    Engine::SceneObject* won = s.Level() ? &s.Level()->Owner() : nullptr;
    s.game.Seconds(3.5);  // the win panel's entrance brings the buttons in
    s.game.Tap(s.ScreenOf("Canvas/WinPanel/NextBtn"));
    s.game.Frames(2);
    EXPECT_EQ(Game::AdsControler::Requests().back(), "interstitial LevelComplete");
    EXPECT_EQ(s.Setting(Game::GameConstants::IsRetry), 0);
    ASSERT_NE(s.Level(), nullptr) << "level 2 placed";
    EXPECT_NE(&s.Level()->Owner(), won);
    EXPECT_TRUE(s.Active("TestLevelFive")) << "level 2 plays template 5";
    EXPECT_EQ(s.Setting(Game::GameConstants::Level), 2);
}

TEST(LevelPlay, ALevelWithoutItsTemplateShowsTheSelectionAndSaysWhy) {
    Testing::LogCapture log;
    // Level 6 plays template 7, which this data cannot load.
    PlayScene s({{Game::GameConstants::Level, 6}, {Game::GameConstants::VisibleLevel, 6}}, false, false,
                {Testing::TestGame::TestData() / "UnloadableLevel"});
    EXPECT_TRUE(log.Contains("has no template 'Levels/Level7'"));
    EXPECT_TRUE(s.Active("Canvas/LevelSelection"));
    EXPECT_EQ(s.Level(), nullptr);
    ASSERT_NE(s.Overlay().CurrentToast(), nullptr) << "the player is told";
    EXPECT_EQ(s.Overlay().CurrentToast()->text, Game::LevelLoad::LevelUnavailableToast);
}

TEST(LevelPlay, AStoredHighestLevelBelowOneStillOpensTheFirstCard) {
    for (const int stored : {0, -5}) {
        Testing::LogCapture log;
        PlayScene s({{Game::GameConstants::Level, 1}, {Game::GameConstants::VisibleLevel, stored}}, true);
        const std::string cards = "Canvas/LevelSelection/Viewport/Content/Card";
        auto* first = s.Find(cards + "1")->GetComponent<Engine::UiButton>();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->IsEnabled()) << stored << ": the first card is open";
        EXPECT_FALSE(s.Find(cards + "2")->GetComponent<Engine::UiButton>()->IsEnabled()) << stored;
        EXPECT_TRUE(log.Contains("\"VisibleLevel\" is " + std::to_string(stored))) << stored;
        s.game.Tap(s.ScreenOf(cards + "1"));
        s.game.Frames(2);
        EXPECT_NE(s.Level(), nullptr) << stored << ": the first level plays";
    }
}

TEST(LevelPlay, ACardWhoseLevelCannotLoadSaysSoAndTheSelectionStaysUsable) {
    Testing::LogCapture log;
    PlayScene s({{Game::GameConstants::Level, 1}, {Game::GameConstants::VisibleLevel, 6}}, true, false,
                {Testing::TestGame::TestData() / "UnloadableLevel"});
    const std::string cards = "Canvas/LevelSelection/Viewport/Content/Card";
    s.game.Tap(s.ScreenOf(cards + "6"));  // level 6 plays template 7, which this data cannot load
    s.game.Frames(2);
    EXPECT_TRUE(log.Contains("has no template 'Levels/Level7'")) << "the log line stays";
    ASSERT_NE(s.Overlay().CurrentToast(), nullptr) << "the player is told";
    EXPECT_EQ(s.Overlay().CurrentToast()->text, Game::LevelLoad::LevelUnavailableToast);
    EXPECT_FALSE(s.Overlay().CurrentToast()->isLong);
    EXPECT_TRUE(s.Active("Canvas/LevelSelection"));
    EXPECT_EQ(s.Level(), nullptr);

    s.game.Tap(s.ScreenOf(cards + "1"));
    s.game.Frames(2);
    EXPECT_TRUE(s.Active("TestLevel")) << "another card still plays its level";
    EXPECT_FALSE(s.Active("Canvas/LevelSelection"));
}

}  // namespace
