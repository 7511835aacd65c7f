// The level selection: cards unlocked up to the highest level reached, the stars each level earned,
// the dish of the template each level really plays, and the scroll to the current level.

#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/core/GameConstants.h"
#include "tests/game/GameTestSupport.h"

namespace {

using namespace Game::GameConstants;

std::string Card(int n) {
    return "Canvas/LevelSelection/Viewport/Content/Card" + std::to_string(n);
}

TEST(LevelSelection, CardsUnlockUpToTheHighestLevelAndShowTheirStars) {
    struct Case {
        int visible;
        int wantUnlocked;
    };
    for (auto c : {Case{1, 1}, Case{7, 7}, Case{26, 25}}) {
        Testing::PlayScene s({{Level, 1},
                              {VisibleLevel, c.visible},
                              {"Level_1_Stars", 3},
                              {"Level_2_Stars", 2},
                              {"Level_3_Stars", -1}},
                             true);
        s.game.Frames(1);
        int unlocked = 0;
        for (int n = 1; n <= 25; ++n) {
            const bool enabled = s.Find(Card(n))->GetComponent<Engine::UiButton>()->IsEnabled();
            unlocked += enabled;
            EXPECT_EQ(s.Active(Card(n) + "/Lock"), !enabled) << c.visible << ": card " << n;
        }
        EXPECT_EQ(unlocked, c.wantUnlocked) << c.visible;
        EXPECT_TRUE(s.Active(Card(1) + "/Stars/Star3")) << "three stars";
        EXPECT_TRUE(s.Active(Card(2) + "/Stars/Star2"));
        EXPECT_FALSE(s.Active(Card(2) + "/Stars/Star3")) << "two stars";
        EXPECT_FALSE(s.Active(Card(3) + "/Stars/Star1")) << "a negative count shows none";
        EXPECT_EQ(s.Find(Card(12) + "/Number/Text")->GetComponent<Engine::UiText>()->text, "12");
    }
}

TEST(LevelSelection, ACardShowsTheDishItsLevelLoads) {
    using Monetization::Runtime::RemoteConfig::RemoteConfigManager;
    Testing::ResetGameState();
    // A remote order for another version: the game keeps its designed order, and so do the cards.
    RemoteConfigManager::Configuration().version = "9.9.9";
    RemoteConfigManager::Configuration().level = {5, 1};
    Testing::TestGame game{Testing::TestGameOptions{.overlay = Testing::TestGame::TestData() / "GameCore"}};
    Game::LoadingSplash::isFromSplash = true;
    game.Start("GamePlay");
    game.Frames(2);
    Game::LoadingSplash::isFromSplash = false;
    EXPECT_EQ(game.Find(Card(1) + "/Name/Text")->GetComponent<Engine::UiText>()->text, "Apple Pie");
    EXPECT_EQ(game.Find(Card(2) + "/Name/Text")->GetComponent<Engine::UiText>()->text, "Boba Tea");
}

TEST(LevelSelection, TheListScrollsToTheCurrentLevel) {
    auto scrolledTo = [](int level) {
        Testing::PlayScene s({{Level, level}, {VisibleLevel, level + 1}}, true);
        s.game.Seconds(1.7);  // the scroll starts 1.1 s in and takes 0.5 s
        return s.Find("Canvas/LevelSelection/Viewport/Content")->GetTransform().LocalPosition().y;
    };
    const float nearY = scrolledTo(1);
    const float farY = scrolledTo(21);
    EXPECT_FLOAT_EQ(nearY, 500) << "the first row at the top";
    EXPECT_GT(farY, nearY + 2000) << "scrolled down to level 21";
}

}  // namespace
