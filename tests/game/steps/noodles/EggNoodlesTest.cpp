// The egg noodles' scripts as a player meets them: two eggs dropped into the pot close together boil
// once and report once; the egg cracks tap by tap, ignores taps while it shakes and ends where the
// level put it, also when the level gives it fewer crack shapes than taps.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/noodles/BreakTheEgg.h"
#include "game/steps/noodles/PutEggesInPan.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

const std::string kNoodles = "EggNoodles/Play/";
constexpr int kEggNoodlesLevel = 17;

TEST(EggNoodles, TwoEggsReleasedTogetherBoilOnceAndReportOnePart) {
    // From both eggs in the same moment to a full second apart, each in a fresh scene, so the
    // second egg meets the first at different points on its way.
    for (const double gap : {0.0, 0.1, 0.4, 1.0}) {
        const std::string name = "second egg " + std::to_string(gap) + " s after the first";
        DishScene s(kEggNoodlesLevel);
        ASSERT_TRUE(s.SkipTo(2)) << name;
        const std::string step = kNoodles + "BoilTheEggs/";
        s.DragOnto(step + "Carton", step + "CartonSpot");
        // The eggs are not there to tap until the carton has been dropped, so the test waits for
        // Egg2, 4 s at most.
        ASSERT_TRUE(s.Until([&] { return s.Active(step + "Egg2"); }, 4)) << name << ": the eggs come out";
        s.game.Seconds(1.1);
        s.Tap(step + "Egg1");
        if (gap > 0) s.game.Seconds(gap);
        s.Tap(step + "Egg2");
        s.game.Seconds(0.7);
        // The lid may be on already or still be due, depending on the gap; up to one more second
        // is allowed.
        EXPECT_TRUE(s.Active(step + "Lid") || s.Until([&] { return s.Active(step + "Lid"); }, 1))
            << name << ": the lid goes on";
        EXPECT_EQ(s.reports, 0) << name << ": nothing before the boil";
        // Long enough for the boil to end and for a second one, had it started, to report as well.
        s.game.Seconds(8);
        EXPECT_EQ(s.reports, 1) << name << ": one boil, one part";
        EXPECT_EQ(s.Level()->TaskCount, 3) << name << ": on to the noodles";
    }
}

TEST(EggNoodles, TheEggCracksTapByTapAndStaysWhereTheLevelPutIt) {
    // The egg takes five taps in both rounds; with two shapes the list runs out before the taps
    // do.
    for (const size_t shapes : {size_t{5}, size_t{2}}) {
        const std::string name = std::to_string(shapes) + " crack shapes";
        DishScene s(kEggNoodlesLevel);
        ASSERT_TRUE(s.SkipTo(1)) << name;
        const std::string egg = kNoodles + "CrackTheEgg/EggSpot/Egg";
        auto& script = s.Get<Game::BreakTheEgg>(egg);
        // A copy made before the list is cut, because the expected shapes are looked up in it.
        const std::vector<const Engine::Sprite*> full = script.EggBrokenShape;
        script.EggBrokenShape.resize(shapes);
        const auto& sprite = s.Get<Engine::SpriteRenderer>(egg);
        int parts = 0;
        // Listens to the egg's own task, so the count starts from nothing whatever SkipTo has
        // played before.
        s.Get<Game::TaskHendler>(egg).OnComplete.AddListener([&parts] { ++parts; });
        for (int tap = 1; tap <= 4; ++tap) {
            s.Tap(egg);
            EXPECT_EQ(script.count, tap) << name << ", tap " << tap;
            // Tap n shows shape n, or the last one in the list once it runs out. With 5 shapes tap
            // 4 shows full[4]; with 2 shapes taps 1 to 4 all show full[1].
            const Engine::Sprite* want =
                static_cast<size_t>(tap) < shapes ? full[static_cast<size_t>(tap)] : full[shapes - 1];
            EXPECT_EQ(sprite.sprite, want) << name << ", tap " << tap << ": its crack shape";
            s.game.Seconds(0.2);
            // Only 0.2 s after the tap the egg still shakes, so count must stay as it was.
            s.Tap(egg);
            EXPECT_EQ(script.count, tap) << name << ", tap " << tap << ": a tap while it shakes does nothing";
            s.game.Seconds(0.4);
            // By 0.6 s the shake is over, and the egg must be back exactly at its parent's origin,
            // with no drift adding up over the taps.
            EXPECT_EQ(s.Find(egg).GetTransform().LocalPosition(), Engine::Vector3{})
                << name << ", tap " << tap;
            EXPECT_EQ(parts, 0) << name << ", tap " << tap;
        }
        // The tap that finishes the egg: the report and the switched-off collider are expected at
        // once, without running any time.
        s.Tap(egg);
        EXPECT_EQ(parts, 1) << name << ": the fifth tap reports";
        EXPECT_FALSE(s.Get<Engine::BoxCollider2D>(egg).IsEnabled()) << name;
    }
}

}  // namespace
}  // namespace Testing
