// The mushroom soup's scripts as a player meets them: a toadstool complains and never counts, and
// takes no press until it has shaken its head; a good mushroom counts at once; the ladle pours three
// ladlefuls for one part, ignores taps while it pours, and still counts three when the bowl has fewer
// soup levels drawn.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/Mushroom/AddingSoupInBowl.h"
#include "game/steps/Mushroom/GetMushroom.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

const std::string kSoup = "MushroomSoup/Play/";
constexpr int kMushroomSoupLevel = 16;

TEST(MushroomSoup, AToadstoolComplainsAndNeverCountsAGoodMushroomCountsAtOnce) {
    DishScene s(kMushroomSoupLevel);
    ASSERT_TRUE(s.ReachStep(0));
    const std::string step = kSoup + "PickTheMushrooms/";
    const auto& collider = s.Get<Engine::BoxCollider2D>(step + "Toadstool1");
    s.Tap(step + "Toadstool1");
    EXPECT_FALSE(collider.IsEnabled()) << "no press while it shakes its head";
    EXPECT_TRUE(s.Get<Engine::Animator>(step + "Emoji").IsInState("emojy")) << "the emoji frowns";
    s.Tap(step + "Toadstool1");
    EXPECT_TRUE(s.Until([&] { return collider.IsEnabled(); }, 2)) << "back once the clip has ended";
    EXPECT_FALSE(s.Get<Engine::Animator>(step + "Toadstool1").GetBool("iswrong"));
    EXPECT_EQ(s.reports, 0) << "a toadstool never counts";

    s.DragOnto(step + "Mushroom1", step + "MushroomInBasket1");
    EXPECT_EQ(s.reports, 1) << "counted at the release";
    EXPECT_FALSE(s.Active(step + "MushroomInBasket1")) << "before it has reached the basket";
    EXPECT_TRUE(s.Get<Engine::Animator>(step + "Emoji").IsInState("hapy emojy")) << "the emoji cheers";
    s.game.Seconds(0.4);
    EXPECT_TRUE(s.Active(step + "MushroomInBasket1"));
}

TEST(MushroomSoup, ThreeLadlefulsMakeOnePartWhateverTheBowlShows) {
    for (const size_t levels : {size_t{3}, size_t{2}}) {
        const std::string name = std::to_string(levels) + " soup levels in the bowl";
        DishScene s(kMushroomSoupLevel);
        ASSERT_TRUE(s.SkipTo(5)) << name;
        const std::string ladle = kSoup + "LadleTheSoup/Ladle";
        auto& script = s.Get<Game::AddingSoupInBowl>(ladle);
        script.SoupInBowl.resize(levels);
        for (int pour = 1; pour <= 3; ++pour) {
            s.Tap(ladle);
            s.game.Seconds(0.5);
            s.Tap(ladle);
            s.game.Seconds(0.7);
            EXPECT_EQ(script.cout, pour)
                << name << ", ladleful " << pour << ": a tap while pouring does nothing";
            if (static_cast<size_t>(pour) <= levels) {
                const std::string level = kSoup + "LadleTheSoup/Bowl/SoupLevel" + std::to_string(pour);
                EXPECT_TRUE(s.Get<Engine::SpriteRenderer>(level).IsEnabled())
                    << name << ", ladleful " << pour;
            }
            EXPECT_EQ(s.reports, pour == 3 ? 1 : 0) << name << ", ladleful " << pour;
        }
        EXPECT_FALSE(s.Get<Engine::BoxCollider2D>(ladle).IsEnabled()) << name << ": done";
    }
}

}  // namespace
}  // namespace Testing
