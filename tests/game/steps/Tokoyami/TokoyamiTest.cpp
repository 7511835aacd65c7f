// The tokoyami through the pointer: the oil spoon reports once the pan is covered, also without the oil
// picture on the spoon; the dispenser fills each hole once as it passes, shrinks while dragged, reports
// only once every hole is filled and never again; choosing a filling turns its alternatives wrong, and the
// count of choices starts from nothing in every play of the level.

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/Tokoyami/ApplyOilStove.h"
#include "game/steps/Tokoyami/CollectITemWrongAndRight.h"
#include "game/steps/Tokoyami/ItemGenrate.h"
#include "game/steps/Tokoyami/Itemcount.h"
#include "game/steps/Tokoyami/ItemsCheck.h"
#include "game/surfaces/MakeAbleSprite.h"
#include "tests/game/steps/FishLevel/StepSkip.h"
#include "tests/game/steps/Tokoyami/RubSurface.h"

namespace Testing {
namespace {

constexpr int kTokoyamiLevel = 25;
const std::string kTokoyami = "Tokoyami/Play/";

TEST(Tokoyami, TheOilSpoonReportsOnceThePanIsCoveredWithOrWithoutItsOilPicture) {
    for (const bool withOilPicture : {true, false}) {
        const std::string name = withOilPicture ? "with the spoon's oil" : "without the spoon's oil";
        DishScene s(kTokoyamiLevel);
        ASSERT_TRUE(s.ReachStep(0)) << name;
        LevelReports reports(s);
        auto& spoon = s.Get<Game::ApplyOilStove>(kTokoyami + "OilThePan/OilSpoon");
        if (!withOilPicture) spoon.SouceOnSpoon = {};
        // A short rub leaves the pan bare: nothing is reported and the hint shows again.
        RubOver(
            s, kTokoyami + "OilThePan/OilSpoon", kTokoyami + "OilThePan/PanOil", 0.3f, 0.1f,
            [] { return false; }, 0.3);
        s.game.Frames(2);
        EXPECT_EQ(reports.count, 0) << name;
        EXPECT_TRUE(s.Active(kTokoyami + "OilThePan/Hint")) << name << ": the hint shows again";
        ASSERT_TRUE(RubOver(s, kTokoyami + "OilThePan/OilSpoon", kTokoyami + "OilThePan/PanOil", 2.2f, 1.0f,
                            [&] { return spoon.makeAble->isTaskComplete; }))
            << name;
        s.game.Frames(2);
        EXPECT_EQ(reports.count, 1) << name << ": the release after the pan is covered reports";
        EXPECT_FALSE(spoon.boxCollider2D->IsEnabled()) << name;
    }
}

TEST(Tokoyami, TheDispenserFillsEachHoleOnceAndReportsOnceWhenAllAreFull) {
    DishScene s(kTokoyamiLevel);
    ASSERT_TRUE(SkipToStep(s, 1));
    LevelReports reports(s);
    const std::string dispenserPath = kTokoyami + "FillTheHoles/Dispenser";
    auto& dispenser = s.Get<Game::ItemGenrate>(dispenserPath);
    auto hole = [&](int i) -> Engine::SceneObject& {
        return s.Find(kTokoyami + "FillTheHoles/Pan/Hole" + std::to_string(i));
    };
    auto nozzleOver = [&](int i) {
        // The dispenser's pivot where its nozzle is over hole i.
        const Engine::Vector3 offset =
            s.Find(dispenserPath + "/Nozzle").GetTransform().Position() - dispenser.GetTransform().Position();
        return s.game.ToScreen(hole(i).GetTransform().Position() - offset);
    };
    // Over holes 1 and 2, then back over 1: two holes, two shrinks; released with holes left, no report.
    s.Press(dispenserPath);
    for (int i : {1, 2, 1}) {
        s.game.Move(nozzleOver(i));
        s.game.Frames(2);
    }
    EXPECT_TRUE(hole(1).ActiveSelf() && hole(2).ActiveSelf() && !hole(3).ActiveSelf());
    EXPECT_NEAR(dispenser.GetTransform().LocalScale().x, 0.8f - 0.1f, 1e-4) << "0.05 less per filled hole";
    EXPECT_EQ(dispenser.GetTransform().LocalScale().z, 0);
    s.Release();
    EXPECT_NEAR(dispenser.GetTransform().LocalScale().x, 0.8f, 1e-4) << "back to 0.8 on release";
    s.game.Frames(2);
    EXPECT_EQ(reports.count, 0) << "holes are still empty";
    // The rest of the holes, in a second drag: now it reports, once.
    s.Press(dispenserPath);
    for (int i = 3; i <= 8; ++i) {
        s.game.Move(nozzleOver(i));
        s.game.Frames(2);
    }
    s.Release();
    s.game.Frames(2);
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(hole(i).GetComponent<Game::ItemsCheck>()->IsItemSelected) << "hole " << i;
    EXPECT_EQ(reports.count, 1);
    // A further press and release over the full pan reports nothing more.
    s.Press(dispenserPath);
    s.Release();
    s.game.Frames(2);
    EXPECT_EQ(reports.count, 1) << "the dispenser is switched off at its report";
}

TEST(Tokoyami, AChoiceTurnsItsAlternativesWrongAndTheCountStartsFromNothingInEveryPlay) {
    // A play left half-way leaves a count behind; the next play of the level starts from nothing.
    Game::Itemcount::Count = 2;
    DishScene s(kTokoyamiLevel);
    ASSERT_TRUE(SkipToStep(s, 2));
    EXPECT_EQ(Game::Itemcount::Count, 0) << "reset when the level started";
    LevelReports reports(s);
    const std::string step = kTokoyami + "PickTheFillings/";
    auto& shrimp = s.Get<Game::CollectITemWrongAndRight>(step + "Shrimp");
    s.Tap(step + "Octopus");
    s.game.Frames(1);
    EXPECT_TRUE(shrimp.IsWrongItem) << "the other filling for that place turns wrong at once";
    s.game.Seconds(1.1);
    EXPECT_EQ(reports.count, 1);
    EXPECT_TRUE(s.Active(step + "OctopusInPan"));
    EXPECT_FALSE(s.Active(step + "Sparkle")) << "one choice of three: OnEnd has not run";
    // The alternative, pressed now, breaks a heart and never reports.
    s.Tap(step + "Shrimp");
    s.game.Frames(1);
    EXPECT_TRUE(s.Get<Engine::ParticleSystem>(step + "Shrimp/Heart").IsPlaying());
    s.game.Seconds(1.2);
    EXPECT_EQ(reports.count, 1);
    for (const char* item : {"GreenOnion", "Ginger"}) {
        s.Tap(step + item);
        s.game.Seconds(1.1);
    }
    EXPECT_EQ(reports.count, 3);
    EXPECT_TRUE(s.Active(step + "Sparkle")) << "the third choice runs OnEnd";
    EXPECT_EQ(Game::Itemcount::Count, 0);
}

}  // namespace
}  // namespace Testing
