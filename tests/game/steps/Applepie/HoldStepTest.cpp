// The dishes' hold steps (rolling the dough, mixing the milk tea): released before the clip's end they
// keep their fill and report nothing, and the next press goes on from there; released after the end
// the tool slides out and the part comes in.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeInfo.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

// The object's hold script, found by its declared gesture, and the flag its declaration says ends it.
struct HeldScript {
    // Stays null when no component of the object declares the hold gesture.
    Engine::Component* script = nullptr;
    // Points into the live component, so each read gives the flag as it stands after the latest
    // frame; usable only while the scene exists.
    const bool* done = nullptr;
};

// Takes the first component whose effective gesture is Hold and looks up its done field by name
// through reflection, so no script class has to be named here. The cast relies on that field being
// a bool.
HeldScript FindHeldScript(Engine::SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Engine::Component& c = object.ComponentAt(i);
        if (c.Type().EffectiveGesture() != Engine::Gesture::Hold) continue;
        const Engine::FieldInfo* field = c.Type().FindField(c.Type().doneField);
        if (!field) return {&c, nullptr};
        return {&c, static_cast<const bool*>(field->address(&c))};
    }
    return {};
}

TEST(HoldSteps, AnEarlyReleaseKeepsTheFillAndTheNextPressGoesOn) {
    struct Case {
        const char* name;
        int level;
        std::vector<DishStep> (*steps)();
        int step;
        std::string object, fill, tool;
        double clipSeconds;
        float toolOut;
    };
    const Case cases[] = {
        {"rolling the dough", 1, ApplePieSteps, 2, "ApplePie/Play/RollTheDough/DoughBall",
         "ApplePie/Play/RollTheDough/FillCanvas/FillBar/Fill",
         "ApplePie/Play/RollTheDough/DoughBall/RollingPin", 3, 10},
        {"mixing the milk tea", 2, BobaTeaSteps, 4, "BobaTea/Play/MixTheTea/MixingBowl",
         "BobaTea/Play/MixTheTea/FillCanvas/FillBar/Fill", "BobaTea/Play/MixTheTea/MixingBowl/Whisk", 4, 10},
    };
    for (const Case& c : cases) {
        DishScene s(c.level);
        ASSERT_TRUE(PlayUpTo(s, c.steps(), c.step)) << c.name;
        const HeldScript held = FindHeldScript(s.Find(c.object));
        // Null means either no hold script or no such field; stopping here keeps the later reads
        // of the flag from dereferencing null.
        ASSERT_NE(held.done, nullptr) << c.name << ": a hold script that declares its done flag";
        auto& clip = s.Get<Engine::Animator>(c.object);

        s.Press(c.object);
        s.game.Seconds(1);
        s.Release();
        const float kept = s.Fill(c.fill);
        // One second is 1/3 of the 3 s dough clip and 1/4 of the 4 s tea clip. The tolerance
        // leaves room for the extra frame that Press and Release each run.
        EXPECT_NEAR(kept, 1 / c.clipSeconds, 0.03) << c.name << ": one second of the clip";
        s.game.Seconds(1.5);
        EXPECT_FLOAT_EQ(s.Fill(c.fill), kept) << c.name << ": the fill stays where it was";
        EXPECT_FALSE(clip.IsEnabled()) << c.name << ": the clip pauses";
        EXPECT_FALSE(*held.done) << c.name;
        EXPECT_FALSE(s.Level()->InTransition()) << c.name << ": no part yet";

        s.Press(c.object);
        const double pressedAt = Engine::Time::TimeSinceStart();
        // The limit is 4 s for the dough although only 2 s of its clip remain: a clip that started
        // over would still finish in time and then fail the duration check below.
        ASSERT_TRUE(s.Until([&] { return *held.done; }, c.clipSeconds + 1)) << c.name;
        EXPECT_NEAR(Engine::Time::TimeSinceStart() - pressedAt, c.clipSeconds - 1, 0.05)
            << c.name << ": the second press goes on from where the first stopped";
        s.game.Seconds(0.5);
        EXPECT_FLOAT_EQ(s.Fill(c.fill), 1) << c.name;
        EXPECT_FALSE(s.Level()->InTransition()) << c.name << ": nothing reported while still held";

        s.Release();
        ASSERT_TRUE(s.Until([&s] { return s.Level()->InTransition(); }, 1.5))
            << c.name << ": the part after the slide";
        EXPECT_FLOAT_EQ(s.Find(c.tool).GetTransform().LocalPosition().x, c.toolOut) << c.name << ": slid out";
        // With its collider off, the finished object no longer takes a press.
        EXPECT_FALSE(held.script->Owner().GetComponent<Engine::BoxCollider2D>()->IsEnabled()) << c.name;
    }
}

}  // namespace
}  // namespace Testing
