// Counting parts: the progress values, emojis every fourth part, the gap of a step transition, the
// mid-level rate-us and interstitial rules, and reports after the last step.

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiText.h"
#include "game/core/GameConstants.h"
#include "game/core/TaskHendler.h"
#include "game/presentation/VFXControler.h"
#include "tests/game/GameTestSupport.h"

namespace {

using namespace Game::GameConstants;

// An emoji that goes away on its own after a while.
class TestSelfDestruct : public Engine::Component {
    ENGINE_COMPONENT(TestSelfDestruct, Engine::Component)
    static void Describe(Engine::TypeBuilder<TestSelfDestruct>& t) {
        t.Field("seconds", &TestSelfDestruct::seconds);
    }
    float seconds = 1;
    void OnStart() override { Engine::World::Current().Destroy(Owner(), seconds); }
};
ENGINE_REGISTER(TestSelfDestruct)

int EmojiCount(Testing::PlayScene& s) {
    int n = 0;
    for (size_t i = 0; i < s.game.World().ActiveScene().RootCount(); ++i)
        n += s.game.World().ActiveScene().Root(i)->Name() == "Emoji" ? 1 : 0;
    return n;
}

Game::TaskHendler& Handler(Testing::PlayScene& s) {
    return *s.Level()->Owner().GetComponent<Game::TaskHendler>();
}

TEST(LevelManager, PercentagesRoundHalfToEvenAndEveryFourthPartShowsOneEmoji) {
    Testing::PlayScene s({{Level, 4}, {VisibleLevel, 4}});  // level 4: steps of 3 and 4 parts
    ASSERT_TRUE(s.Active("CountingLevel"));
    auto* vfx = s.Find("Vfx")->GetComponent<Game::VFXControler>();
    vfx->RandomEmojy = {Engine::Resources::Load<Engine::Prototype>("Levels/Emoji")};
    auto& label = *s.Find("Canvas/GamePlayUi/ProgressBar/Percentage")->GetComponent<Engine::UiText>();
    std::vector<std::string> labels;
    for (int i = 0; i < 2; ++i) {
        Handler(s).CompleteTask();
        s.game.Seconds(0.3);
        labels.push_back(label.text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"33%", "67%"}));
    EXPECT_EQ(EmojiCount(s), 0);
    Handler(s)
        .CompleteTask();  // the step ends: the counter is 0, a multiple of 4, and the transition asks too
    s.game.Frames(1);
    EXPECT_EQ(EmojiCount(s), 1) << "two requests, one emoji";
    s.game.Seconds(3);  // the emoji has gone, the next step of 4 parts runs
    ASSERT_EQ(s.Level()->TaskCount, 1);
    EXPECT_EQ(EmojiCount(s), 0);
    for (int i = 0; i < 3; ++i)
        Handler(s).CompleteTask();
    s.game.Frames(1);
    EXPECT_EQ(EmojiCount(s), 0) << "no emoji before the fourth part";
}

TEST(LevelManager, AReportDuringTheTransitionCountsButNeverStartsAnotherOne) {
    Testing::PlayScene s({{Level, 5}, {VisibleLevel, 5}});  // five steps of one part
    ASSERT_TRUE(s.Active("FiveStepLevel"));
    Handler(s).CompleteTask();
    s.game.Seconds(0.1);
    EXPECT_TRUE(s.Level()->InTransition());
    Handler(s).CompleteTask();  // in the gap: counted against the finished step, then lost
    Handler(s).CompleteTask();
    s.game.Seconds(0.4);
    EXPECT_EQ(s.Level()->TaskCount, 1) << "one step further, not three";
    EXPECT_EQ(s.Level()->completedTasks, 0);
    EXPECT_TRUE(s.Active("FiveStepLevel/Play/Step2"));
}

TEST(LevelManager, RateUsAndTheInLevelInterstitialAreAskedOnceAtHalfTheSteps) {
    using Monetization::Runtime::RemoteConfig::RemoteConfigManager;
    Testing::PlayScene s({{Level, 5}, {VisibleLevel, 1}});
    RemoteConfigManager::Configuration().IsToShowRateUSPanel = true;
    std::vector<int> rateUsAt, adAt;
    for (int step = 0; step < 5; ++step) {
        Handler(s).CompleteTask();
        s.game.Seconds(1.5);
        if (s.Active("Canvas/RateUsPanel") && rateUsAt.empty()) rateUsAt.push_back(s.Level()->TaskCount);
        for (const std::string& r : Game::AdsControler::Requests())
            if (r == "interstitial InGameAd" && adAt.empty()) adAt.push_back(s.Level()->TaskCount);
    }
    EXPECT_EQ(rateUsAt, std::vector<int>{2}) << "at the transition after the second step";
    EXPECT_EQ(adAt, std::vector<int>{2});
    int ads = 0;
    for (const std::string& r : Game::AdsControler::Requests())
        ads += r == "interstitial InGameAd" ? 1 : 0;
    EXPECT_EQ(ads, 1);
    EXPECT_TRUE(s.Level()->IsCompleted());
}

TEST(LevelManager, APartReportedAfterTheLastStepIsIgnored) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});
    s.PlayTestLevel();
    ASSERT_TRUE(s.Level()->IsCompleted());
    const int level = s.Setting(Level);
    Handler(s).CompleteTask();
    s.game.Seconds(3);
    EXPECT_EQ(s.Setting(Level), level) << "no second completion";
    EXPECT_EQ(s.Setting(VisibleLevel), 2);
}

}  // namespace
