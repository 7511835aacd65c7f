// The sushi through the pointer: the mat shows one stage of the roll per press and reports on the last,
// also with a list of stages shorter than its presses; the knife cuts once per tap, takes no tap while it
// chops, and the plate is served 3 s after the last cut, with the pieces jumping onto it.

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/Sushi/RoolIt.h"
#include "game/steps/Sushi/SushiCutting.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

constexpr int kSushiLevel = 23;
const std::string kSushi = "Sushi/Play/";

TEST(Sushi, TheMatShowsAStagePerPressAndReportsOnTheLast) {
    for (const size_t stages : {size_t{5}, size_t{2}}) {
        const std::string name = std::to_string(stages) + " stages for 5 presses";
        DishScene s(kSushiLevel);
        ASSERT_TRUE(SkipToStep(s, 3)) << name;
        LevelReports reports(s);
        auto& mat = s.Get<Game::RoolIt>(kSushi + "RollTheMat/Mat");
        const std::vector<const Engine::Sprite*> all = mat.RoolSprites;
        // A list of its own length: reading past it reads outside the list.
        mat.RoolSprites =
            std::vector<const Engine::Sprite*>(all.begin(), all.begin() + static_cast<long>(stages));
        for (int press = 1; press <= 5; ++press) {
            s.Tap(kSushi + "RollTheMat/Mat");
            s.game.Frames(1);
            const size_t shown = std::min(static_cast<size_t>(press), stages) - 1;
            EXPECT_EQ(mat.Rool->sprite, all[shown]) << name << ", press " << press;
            EXPECT_EQ(reports.count, press == 5 ? 1 : 0) << name << ", press " << press;
        }
        EXPECT_FALSE(s.Active(kSushi + "RollTheMat/RollArrow")) << name;
        s.Tap(kSushi + "RollTheMat/Mat");
        s.game.Frames(1);
        EXPECT_EQ(reports.count, 1) << name << ": a sixth press reports nothing";
    }
}

TEST(Sushi, TheKnifeCutsOncePerTapAndThePlateIsServedThreeSecondsAfterTheLastCut) {
    for (const size_t pieces : {size_t{4}, size_t{1}}) {
        const std::string name = std::to_string(pieces) + " pieces listed for 4 cuts";
        DishScene s(kSushiLevel);
        ASSERT_TRUE(SkipToStep(s, 4)) << name;
        LevelReports reports(s);
        const std::string roll = kSushi + "CutTheRoll/Roll";
        auto& knife = s.Get<Game::SushiCutting>(roll);
        knife.CutPices = std::vector<Engine::Ref<Engine::SceneObject>>(
            knife.CutPices.begin(), knife.CutPices.begin() + static_cast<long>(pieces));
        for (int cut = 1; cut <= 4; ++cut) {
            s.Tap(roll);
            // Mid-chop the knife takes no tap.
            s.Tap(roll);
            s.game.Seconds(0.15);
            EXPECT_EQ(knife.CutCount, cut) << name << ", cut " << cut << ": one cut per chop";
            if (static_cast<size_t>(cut) <= pieces) {
                EXPECT_TRUE(s.Find(roll + "/Piece" + std::to_string(cut)).ActiveSelf() ||
                            s.Active(kSushi + "CutTheRoll/PlateHolder/Plate/OnPlate" + std::to_string(cut)))
                    << name << ", cut " << cut << ": its piece falls off";
            }
            s.game.Seconds(0.5);
        }
        EXPECT_FALSE(knife.Sushi->IsEnabled()) << name << ": the roll is gone";
        EXPECT_EQ(knife.Knife->LocalScale().x, 0) << name;
        EXPECT_FALSE(knife.boxCollider2D->IsEnabled()) << name;
        EXPECT_TRUE(s.Active(kSushi + "CutTheRoll/PlateHolder/Plate/OnPlate1"))
            << name << ": the piece is on the plate";
        EXPECT_FALSE(s.Find(roll + "/Piece1").ActiveSelf()) << name << ": and has switched itself off";
        // The last cut was about 0.65 s ago; Complete reports 3 s after it was called.
        s.game.Seconds(2.2);
        EXPECT_EQ(reports.count, 0) << name;
        s.game.Seconds(0.3);
        EXPECT_EQ(reports.count, 1) << name;
        EXPECT_TRUE(s.Active(kSushi + "CutTheRoll/PlateHolder/Plate/Garnish")) << name;
    }
}

}  // namespace
}  // namespace Testing
