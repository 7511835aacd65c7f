// The rolled ice cream's scripts in the shipped level: the banana, the cream cutter and the waste each
// report once and then take no more presses; the flavour picker's Next reports once however often it
// is tapped, and a second choice replaces the first everywhere; the topping counter swaps its trays on
// the call after TotalCount. Steps before the one under test are skipped by reporting their parts.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/core/TaskHendler.h"
#include "game/steps/IceCream/CutCreamShape.h"
#include "game/steps/IceCream/ToppingCounting.h"
#include "game/steps/IceCream/bananaPil.h"
#include "game/steps/IceCream/wastRemove.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

constexpr int kIceCreamLevel = 11;
const std::string kIceCreamPlay = "IceCream/Play/";

TEST(IceCream, TheBananaPeelsOnTheFirstTapReportsOnTheSecondAndThenTakesNoMore) {
    DishScene s(kIceCreamLevel);
    ASSERT_TRUE(SkipByReports(s, 0));
    const std::string banana = kIceCreamPlay + "PeelTheBanana/Banana";
    s.Tap(banana);
    s.game.Frames(2);
    EXPECT_EQ(s.reports, 0) << "the first tap only peels";
    EXPECT_TRUE(s.Active(banana + "/Peeled"));
    EXPECT_FALSE(s.Active(banana + "/Whole"));
    for (int tap = 2; tap <= 4; ++tap) {
        s.Tap(banana);
        s.game.Frames(2);
        EXPECT_EQ(s.reports, 1) << "tap " << tap;
    }
    EXPECT_EQ(s.Get<Game::bananaPil>(banana).count, 1);
}

TEST(IceCream, TheCutterReportsOnTheReleaseAfterItsLastCutAndOnlyThen) {
    DishScene s(kIceCreamLevel);
    ASSERT_TRUE(SkipByReports(s, 4));
    const std::string scraper = kIceCreamPlay + "CutTheCream/Scraper";
    auto& cutter = s.Get<Game::CutCreamShape>(scraper);
    for (int cut = 1; cut <= 3; ++cut) {
        s.Tap(scraper);
        EXPECT_EQ(cutter.count, cut);
        EXPECT_FALSE(cutter.canDrag) << "put away after cut " << cut;
        // The cut's clip switches the cutter on again, picture and all.
        ASSERT_TRUE(s.Until([&] { return cutter.canDrag; }, 2)) << "cut " << cut;
        EXPECT_TRUE(s.Get<Engine::SpriteRenderer>(scraper).IsEnabled()) << "cut " << cut;
        s.game.Seconds(1.05);
    }
    EXPECT_EQ(s.reports, 0) << "cuts report nothing";
    s.Tap(scraper);
    EXPECT_EQ(s.reports, 1) << "the release after the last cut reports";
    for (int extra = 0; extra < 2; ++extra) {
        s.Tap(scraper);
        s.game.Frames(2);
    }
    EXPECT_EQ(s.reports, 1) << "no further release reports";
}

TEST(IceCream, AWasteDroppedOnTheBinIsThrownAwayOnce) {
    DishScene s(kIceCreamLevel);
    ASSERT_TRUE(SkipByReports(s, 8));
    const std::string peel = kIceCreamPlay + "CleanUp/BananaPeel";
    const std::string slot = kIceCreamPlay + "CleanUp/BinSpot/BinSlot";
    const std::string bin = kIceCreamPlay + "CleanUp/BinSpot/Dustbin";
    // Dropped beside the bin: the bin goes down again, nothing reported, the peel can be taken again.
    s.game.Drag(s.ScreenOf(peel),
                s.ScreenOf(kIceCreamPlay + "CleanUp/CherryStems") + Engine::Vector2{0, -120}, 12);
    s.game.Seconds(0.3);
    EXPECT_EQ(s.Level()->completedTasks, 0);
    EXPECT_FLOAT_EQ(s.Find(bin).GetTransform().LocalPosition().y, -6);
    EXPECT_TRUE(s.Get<Game::wastRemove>(peel).canDrag);
    s.DragOnto(peel, slot);
    s.game.Frames(2);
    EXPECT_EQ(s.Level()->completedTasks, 1);
    EXPECT_FALSE(s.Get<Engine::SpriteRenderer>(peel).IsEnabled()) << "the peel is gone";
    s.game.Seconds(0.8);
    EXPECT_FLOAT_EQ(s.Find(bin).GetTransform().LocalPosition().y, -6) << "the bin went back down";
    // The same peel cannot be thrown away a second time for another part.
    s.DragOnto(peel, slot);
    s.game.Seconds(0.3);
    EXPECT_EQ(s.Level()->completedTasks, 1);
    EXPECT_FALSE(s.Level()->InTransition()) << "the stems are still to be thrown away";
}

TEST(IceCream, TheFlavourChoiceShowsInEveryPlaceAndNextReportsOnce) {
    DishScene s(kIceCreamLevel);
    ASSERT_TRUE(SkipByReports(s, 6));
    const std::string step = kIceCreamPlay + "ChooseTheIceCream/";
    int sold = 0;
    s.Find(step + "Seller").GetComponent<Game::TaskHendler>()->OnComplete.AddListener([&sold] { ++sold; });
    EXPECT_FALSE(s.Active(step + "Options/Next")) << "Next comes with a choice";
    s.Tap(step + "Options/Option1");
    s.game.Frames(2);
    s.Tap(step + "Options/Option2");
    s.game.Frames(2);
    for (const char* place : {"Counter/", "MenuBoard/", ""}) {
        const std::string base = *place ? step + place : std::string("IceCream/WinMode/Chosen/");
        const std::string suffix = std::string(place) == "MenuBoard/" ? "OnBoard" : "";
        EXPECT_FALSE(s.game.Find(base + "Strawberry" + suffix)->ActiveSelf()) << place;
        EXPECT_TRUE(s.game.Find(base + "Chocolate" + suffix)->ActiveSelf()) << place;
    }
    ASSERT_TRUE(s.Active(step + "Options/Next"));
    s.Tap(step + "Options/Next");
    s.game.Frames(1);
    s.Tap(step + "Options/Next");
    s.game.Frames(2);
    EXPECT_EQ(sold, 1) << "a double tap on Next reports once";
}

TEST(IceCream, TheToppingCounterSwapsTraysOnTheCallAfterItsTotal) {
    DishScene s(kIceCreamLevel);
    ASSERT_TRUE(SkipByReports(s, 7));
    const std::string step = kIceCreamPlay + "AddTheToppings/";
    auto& counter = s.Get<Game::ToppingCounting>(step + "Counter");
    ASSERT_EQ(counter.TotalCount, 2);
    int expected[] = {1, 2, 0};
    int i = 0;
    for (const char* fruit : {"Strawberry", "Kiwi", "Blueberry"}) {
        s.Tap(step + "FruitTray/" + fruit);
        s.game.Frames(2);
        EXPECT_EQ(counter.Count, expected[i]) << fruit;
        EXPECT_TRUE(s.Active(step + "Cup/On" + fruit)) << fruit;
        EXPECT_EQ(s.Active(step + "Card"), i < 2) << "the card goes with the third: " << fruit;
        ++i;
    }
    s.game.Seconds(1.9);
    EXPECT_TRUE(s.Active(step + "FruitTray")) << "the tray stays two seconds";
    EXPECT_TRUE(s.Until([&] { return s.Active(step + "WaferTray"); }, 1.5))
        << "then slides away for the next";
    EXPECT_FALSE(s.Active(step + "FruitTray"));
    EXPECT_EQ(s.Level()->completedTasks, 3);
}

}  // namespace
}  // namespace Testing
