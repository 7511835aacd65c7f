// The boba tea's steps as a player plays them, and its group step: whatever order the dough pieces are
// tapped in, exactly one part comes in, from the last one.

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/bobotea/cahgnedoughCutshape.h"
#include "game/steps/bobotea/mixtureInBowl.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {

namespace {
const std::string kBobaPath = "BobaTea/Play/";

// Takes the path below kBobaPath, unlike the DishScene calls, which need the whole path.
bool BobaShown(DishScene& s, const std::string& path) {
    return s.Active(kBobaPath + path);
}
float BobaScale(DishScene& s, const std::string& path) {
    return s.Find(kBobaPath + path).GetTransform().LocalScale().x;
}
// Turns an index from 0 into the scene's numbering from 1: index 0 gives DoughPiece1.
std::string DoughPiecePath(int i) {
    return kBobaPath + "ShapeThePearls/DoughPiece" + std::to_string(i + 1);
}
}  // namespace

// The level as a table in playing order: each entry has a name, the player's action and a check of
// what the step must leave behind. The position of an entry counts, since the test below asks
// PlayUpTo for index 1 to arrive at the dough pieces.
std::vector<DishStep> BobaTeaSteps() {
    return {
        {"pour the coffee syrup",
         [](DishScene& s) {
             s.DragOnto(kBobaPath + "PourTheCoffee/CoffeeBowl", kBobaPath + "PourTheCoffee/CoffeeEnd");
         },
         [](DishScene& s) {
             // Compared exactly with 1, so a growth that stops just short fails, and so does a
             // bowl with a trace of syrup left in it.
             return BobaScale(s, "PourTheCoffee/Pan/CoffeeDoughInPan") == 1 &&
                    !BobaShown(s, "PourTheCoffee/CoffeeStream") &&
                    s.Get<Engine::SpriteRenderer>(kBobaPath + "PourTheCoffee/CoffeeBowl/CoffeeInBowl")
                            .color.a == 0;
         }},
        {"shape the pearls",
         [](DishScene& s) {
             // Tapped in their numbered order here; the other orders are left to the test below.
             for (int i = 0; i < 3; ++i) {
                 s.Tap(DoughPiecePath(i));
                 s.game.Seconds(0.2);
             }
         },
         [](DishScene& s) {
             for (int i = 0; i < 3; ++i)
                 if (!s.Get<Game::cahgnedoughCutshape>(DoughPiecePath(i)).isShapChanged) return false;
             return true;
         }},
        {"scoop the pearls",
         [](DishScene& s) {
             s.DragOnto(kBobaPath + "ScoopThePearls/Net", kBobaPath + "ScoopThePearls/NetScoop");
         },
         [](DishScene& s) {
             // The dragged net is hidden by its renderer while the pearls show under the other
             // net, so both halves of the exchange are checked.
             return BobaShown(s, "ScoopThePearls/NetScoop/NetInPot/PearlsInNet") &&
                    !s.Get<Engine::SpriteRenderer>(kBobaPath + "ScoopThePearls/Net").IsEnabled();
         }},
        {"pour the milk",
         [](DishScene& s) {
             s.DragOnto(kBobaPath + "PourTheMilk/MilkPack", kBobaPath + "PourTheMilk/MilkEnd");
         },
         [](DishScene& s) {
             // The pack must also have left to the right, beyond x = 15 in world space; an emptied
             // pack still standing over the bowl fails.
             return BobaScale(s, "PourTheMilk/BowlSpot/Bowl/MilkInBowl") == 1 &&
                    !BobaShown(s, "PourTheMilk/MilkPour") &&
                    s.Find(kBobaPath + "PourTheMilk/MilkPack").GetTransform().Position().x > 15;
         }},
        {"mix the milk tea (held until the clip's end)",
         [](DishScene& s) {
             s.Press(kBobaPath + "MixTheTea/MixingBowl");
             const auto& mix = s.Get<Game::mixtureInBowl>(kBobaPath + "MixTheTea/MixingBowl");
             // Holds the press until the clip reports its end, for 10 s at most. The result is not
             // looked at here: if the time runs out, the bowl is released anyway and it is left to
             // the check below to notice.
             s.Until([&mix] { return mix.isAnimationComplet; }, 10);
             s.Release();
         },
         [](DishScene& s) {
             const auto& mix = s.Get<Game::mixtureInBowl>(kBobaPath + "MixTheTea/MixingBowl");
             // The fill is compared with a small tolerance, while the sprite must be exactly the
             // script's ToolShape.
             return s.Fill(kBobaPath + "MixTheTea/FillCanvas/FillBar/Fill") > 0.99f &&
                    !BobaShown(s, "MixTheTea/MixingBowl/MixParticles") &&
                    s.Get<Engine::SpriteRenderer>(kBobaPath + "MixTheTea/MixingBowl").sprite == mix.ToolShape;
         }},
        {"add the pearls (a plain tap on the bowl)",
         [](DishScene& s) { s.Tap(kBobaPath + "AddThePearls/PearlBowl"); },
         [](DishScene& s) {
             return BobaShown(s, "AddThePearls/TeaGlass/PearlsInGlass") &&
                    !s.Get<Engine::SpriteRenderer>(kBobaPath + "AddThePearls/PearlBowl").IsEnabled();
         }},
    };
}

namespace {

TEST(BobaTea, TheLastDoughPieceTappedReportsTheGroupsOnePart) {
    // Each piece comes last once and first once: the last ones are indexes 2, 1 and 0. A report
    // tied to one particular piece would fail in two of the three orders.
    const int orders[][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    for (const auto& order : orders) {
        // Written with the scene's numbers: {2, 0, 1} reads "order 312".
        const std::string name = "order " + std::to_string(order[0] + 1) + std::to_string(order[1] + 1) +
                                 std::to_string(order[2] + 1);
        DishScene s(2);
        ASSERT_TRUE(PlayUpTo(s, BobaTeaSteps(), 1)) << name;
        // The reports so far are kept as a baseline, so only those of the dough step are counted.
        const int before = s.reports;
        for (int k = 0; k < 3; ++k) {
            s.Tap(DoughPiecePath(order[k]));
            const auto& piece = s.Get<Game::cahgnedoughCutshape>(DoughPiecePath(order[k]));
            // Looked at straight after the tap, with no time run in between: the piece must change
            // and stop taking taps at once.
            EXPECT_TRUE(piece.isShapChanged) << name << ", tap " << k + 1;
            EXPECT_FALSE(s.Get<Engine::BoxCollider2D>(DoughPiecePath(order[k])).IsEnabled())
                << name << ", tap " << k + 1;
            EXPECT_EQ(s.reports - before, k == 2 ? 1 : 0)
                << name << ", tap " << k + 1 << ": only the last reports";
            // Only the first piece is tapped twice, while two are still unshaped; if the repeat
            // counted, the group would be complete one piece too early.
            if (k == 0) {
                s.Tap(DoughPiecePath(order[0]));
                EXPECT_EQ(s.reports, before) << name << ": a second tap on a shaped piece reaches nothing";
            }
            s.game.Seconds(0.3);
        }
        // A further second gives a late or doubled report time to show up.
        s.game.Seconds(1);
        EXPECT_EQ(s.reports - before, 1) << name << ": one part in all";
        // The step at index 1 is over once TaskCount stands at 2.
        EXPECT_EQ(s.Level()->TaskCount, 2) << name << ": the step is done";
    }
}

}  // namespace
}  // namespace Testing
