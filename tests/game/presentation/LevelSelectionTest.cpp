// The level selection: cards unlocked up to the highest level reached, the stars each level earned,
// the dish of the template each level really plays, and the scroll to the current level.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "game/core/GameConstants.h"
#include "monetization/Services/Ads.h"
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
        for (int n : {1, 2, 3, 25})
            for (int slot = 1; slot <= 3; ++slot)
                EXPECT_TRUE(s.Active(Card(n) + "/Stars/Slot" + std::to_string(slot)))
                    << "card " << n << " shows its empty slot " << slot << " under the stars earned";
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

// The list under a finger, as on a phone: the content scrolls from a press anywhere in the view, also
// between cards; it coasts after a flick and springs back from past its ends; a press that becomes a
// drag, or that stops a coasting list, starts no level; the cards take no presses where the view
// clips them.
struct ListFixture {
    Testing::PlayScene s;
    explicit ListFixture(int visible = 25) : s({{Level, 1}, {VisibleLevel, visible}}, true) {
        s.game.Seconds(2);  // past the scroll to the current level
    }
    float ContentY() {
        return s.Find("Canvas/LevelSelection/Viewport/Content")->GetTransform().LocalPosition().y;
    }
    bool LevelStarted() { return !s.Active("Canvas/LevelSelection"); }
    // Press, move by `step` pixels a frame for `steps` frames, release after `hold` still frames.
    void Drag(Engine::Vector2 from, Engine::Vector2 step, int steps, int hold = 0) {
        s.game.Press(from);
        s.game.Frames(1);
        for (int i = 1; i <= steps; ++i) {
            s.game.Move(from + step * static_cast<float>(i));
            s.game.Frames(1);
        }
        s.game.Frames(hold);
        s.game.Release();
        s.game.Frames(1);
    }
};

TEST(LevelSelectionList, DragsScrollFromAnywhereInTheViewAndNeverPressACard) {
    // Screen pixels, y up: the view spans y 80..1080; card 1 is centred at (190, 915), card 3 at
    // (190, 585); the column gap is at x 360, the row gap between them at y 750.
    const Engine::Vector2 columnGap{360, 700}, rowGap{190, 750}, card1{190, 915};
    struct Case {
        const char* name;
        Engine::Vector2 from;
        Engine::Vector2 step;
        int steps;
        float minMoved;
    };
    const Case cases[] = {
        {"from the gap between the columns", columnGap, {0, 20}, 10, 150},
        {"from the gap between the rows", rowGap, {0, 20}, 10, 150},
        {"from a card", card1, {0, 20}, 10, 150},
        {"sideways along a card: nothing to scroll, no press either", card1, {20, 0}, 6, 0},
    };
    for (const Case& c : cases) {
        ListFixture f;
        const float before = f.ContentY();
        f.Drag(c.from, c.step, c.steps, 30);
        EXPECT_GE(f.ContentY() - before, c.minMoved) << c.name;
        EXPECT_FALSE(f.LevelStarted()) << c.name << ": a drag pressed a card";
    }
    ListFixture tap;
    tap.s.game.Tap(card1);
    tap.s.game.Frames(2);
    EXPECT_TRUE(tap.LevelStarted()) << "a tap on a card still plays its level";
}

TEST(LevelSelectionList, AFlickCoastsAndTheEndsAreSoft) {
    float start = 0;
    {
        ListFixture flick;
        start = flick.ContentY();
        flick.Drag({360, 300}, {0, 40}, 6);  // released while moving fast
        const float atRelease = flick.ContentY();
        flick.s.game.Seconds(0.5);
        const float coasted = flick.ContentY();
        EXPECT_GT(atRelease - start, 200) << "the drag itself";
        EXPECT_GT(coasted - atRelease, 100) << "the list coasts on after the release";
        flick.s.game.Seconds(6);
        const float stopped = flick.ContentY();
        flick.s.game.Seconds(0.5);
        EXPECT_FLOAT_EQ(flick.ContentY(), stopped) << "and comes to rest";
    }
    // Past the start the content follows the finger less and less, then springs back once let go.
    ListFixture pull;
    pull.s.game.Press({360, 700});
    pull.s.game.Frames(1);
    for (int i = 1; i <= 20; ++i) {
        pull.s.game.Move({360, 700 - 20.0f * static_cast<float>(i)});
        pull.s.game.Frames(1);
    }
    const float pulled = start - pull.ContentY();
    EXPECT_GT(pulled, 20) << "a pull past the start shows";
    EXPECT_LT(pulled, 400 * 0.6f) << "but moves less than the finger";
    pull.s.game.Release();
    pull.s.game.Seconds(1);
    EXPECT_NEAR(pull.ContentY(), start, 0.5f) << "it springs back to the start";
    EXPECT_FALSE(pull.LevelStarted());
}

TEST(LevelSelectionList, ATouchStopsACoastingListAndPressesNothing) {
    ListFixture f;
    f.Drag({360, 300}, {0, 40}, 6);
    f.s.game.Frames(3);
    // A card moves under the finger while the list coasts; the touch there stops the list.
    const Engine::Vector2 on = f.s.ScreenOf(Card(5));
    f.s.game.Tap(on);
    const float stoppedAt = f.ContentY();
    f.s.game.Seconds(0.5);
    EXPECT_FLOAT_EQ(f.ContentY(), stoppedAt) << "the list stopped";
    EXPECT_FALSE(f.LevelStarted()) << "the stopping touch pressed the card under it";
    f.s.game.Tap(f.s.ScreenOf(Card(5)));
    f.s.game.Frames(2);
    EXPECT_TRUE(f.LevelStarted()) << "the next tap on the card plays its level";
}

TEST(LevelSelectionList, CardsScrolledOutOfTheViewTakeNoPresses) {
    ListFixture f;
    // Card 1 rises above the view's top edge (y 1080), under the title.
    f.Drag({360, 400}, {0, 10}, 20, 30);
    f.s.game.Seconds(1);
    const Engine::Vector2 card1 = f.s.ScreenOf(Card(1));
    ASSERT_GT(card1.y, 1100) << "card 1 is above the view";
    f.s.game.Tap(card1);
    f.s.game.Frames(2);
    EXPECT_FALSE(f.LevelStarted()) << "a press above the view reached card 1";
}

// A locked card answers a tap: it shakes and comes back to its place, the lock sound plays and a hint
// says which level opens it, for two seconds; no level starts. An unlocked card has no such answer.
TEST(LevelSelectionList, ALockedCardShakesSoundsAndSaysWhatUnlocksIt) {
    struct Case {
        int card;
        int taps;
        bool locked;
    };
    for (const Case c : {Case{3, 1, true}, Case{5, 2, true}, Case{2, 1, false}}) {
        ListFixture f(2);
        const Engine::Vector3 home = f.s.Find(Card(c.card))->GetTransform().LocalPosition();
        const Engine::Vector2 at = f.s.ScreenOf(Card(c.card));
        float farthest = 0;
        for (int tap = 0; tap < c.taps; ++tap) {
            f.s.game.Tap(at);
            for (int frame = 0; frame < 8; ++frame) {
                f.s.game.Frames(1);
                farthest = std::max(
                    farthest, std::fabs(f.s.Find(Card(c.card))->GetTransform().LocalPosition().x - home.x));
            }
        }
        const std::string what = "card " + std::to_string(c.card);
        EXPECT_EQ(f.LevelStarted(), !c.locked) << what;
        if (!c.locked) {
            EXPECT_FALSE(f.s.Active("Canvas/LevelSelection/LockHint")) << what;
            continue;
        }
        EXPECT_GT(farthest, 4) << what << ": the shake";
        const auto& records = f.s.game.Audio().Records();
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                [](const auto& r) { return r.clip == "Sounds/Locked"; }),
                  c.taps)
            << what << ": the lock sound";
        ASSERT_TRUE(f.s.Active("Canvas/LevelSelection/LockHint")) << what;
        EXPECT_EQ(f.s.Find("Canvas/LevelSelection/LockHint/Text")->GetComponent<Engine::UiText>()->text,
                  "Finish level " + std::to_string(c.card - 1) + " to unlock")
            << what;
        f.s.game.Seconds(2.2);
        EXPECT_FALSE(f.s.Active("Canvas/LevelSelection/LockHint")) << what << ": the hint goes";
        const Engine::Vector3 now = f.s.Find(Card(c.card))->GetTransform().LocalPosition();
        EXPECT_NEAR(now.x, home.x, 1e-3) << what << ": back in its place";
    }
}

// At the end of the list the last card stands clear of the banner the ads layer shows at the bottom.
TEST(LevelSelectionList, TheListEndsAboveTheBanner) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 25}}, true, true);
    for (int frame = 0; frame < 600 && Monetization::Runtime::MonetizationServices::Ads::BannerHeight() == 0;
         ++frame)
        s.game.Frames(1);
    const float banner = Monetization::Runtime::MonetizationServices::Ads::BannerHeight();
    ASSERT_GT(banner, 0) << "a banner shows";
    s.game.Seconds(2);
    for (int flick = 0; flick < 6; ++flick) {
        s.game.Drag({360, 300}, {360, 1000}, 10);
        s.game.Seconds(0.5);
    }
    s.game.Seconds(5);
    Engine::SceneObject& last = *s.Find(Card(25));
    const Engine::Rect box = Engine::UiLayout::ScreenBox(last, *Engine::Canvas::Of(last));
    EXPECT_GE(box.y, banner) << "the last card's bottom edge is above the banner's top";
    EXPECT_LT(box.y, banner + 60) << "and the list ends there, not far above";
}

}  // namespace
