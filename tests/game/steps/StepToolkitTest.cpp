// The shared step sequences, on a script made in code inside the play scene: the pour's timeline with
// its waits, and a script disabling itself so that no further press reaches it.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConstants.h"
#include "game/core/TaskHendler.h"
#include "game/interaction/InputsHandler.h"
#include "game/interaction/PositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"
#include "tests/game/GameTestSupport.h"

namespace {

// Pours on release, as the bowls and jugs do.
class TestPourer : public Game::InputsHandler {
    // Its release runs the pour given in pour, so the test can fill in the options after adding
    // the component and before the tap.
    ENGINE_COMPONENT(TestPourer, Game::InputsHandler)
    Game::Steps::PourOptions pour;
    // Counts the presses that reach the script; the test's last tap must leave it at 1.
    int presses = 0;
    void OnPress() override {
        InputsHandler::OnPress();
        ++presses;
    }
    void OnRelease() override {
        InputsHandler::OnRelease();
        // The script is disabled before the pour starts, so no press can start a second one. The
        // sequence has to run on although its own script is disabled: the report 3.7 s later
        // depends on it.
        Game::Steps::DisableSelf(*this);
        StartSequence(Game::Steps::Pour(*this, pour));
    }
};
ENGINE_REGISTER(TestPourer)

TEST(StepToolkit, ThePourFollowsItsTimelineAndReportsAtTheEnd) {
    Testing::PlayScene s({{Game::GameConstants::Level, 9}, {Game::GameConstants::VisibleLevel, 9}});
    Engine::World& w = s.game.World();
    Engine::SceneObject& step = *s.Find("DragLevel/Play/Step1");
    Engine::SceneObject& jug = w.CreateObject("Jug", &step);
    // The jug starts at x = -3 and the end point lies at x = 1, so arriving there is told apart
    // from not having moved.
    jug.GetTransform().SetLocalPosition({-3, 3, 0});
    Engine::SceneObject& end = w.CreateObject("End", &step);
    end.GetTransform().SetLocalPosition({1, 1, 0});
    Engine::SceneObject& stream = w.CreateObject("Stream", &jug);
    // Off from the start, so that finding it active later can only come from the pour.
    stream.SetActive(false);
    Engine::SceneObject& milk = w.CreateObject("Milk", &jug);
    auto& milkSprite = milk.AddComponent<Engine::SpriteRenderer>();
    Engine::SceneObject& inPan = w.CreateObject("MilkInPan", &step);
    // Starts at nothing, since the test follows its growth to scale 1.
    inPan.GetTransform().SetLocalScale(0.0f);
    jug.AddComponent<Engine::SpriteRenderer>();
    auto& box = jug.AddComponent<Engine::BoxCollider2D>();
    jug.AddComponent<Game::PositionHandler>().DistanceOjb =
        Engine::Ref<Engine::Transform>(&jug.GetTransform());
    auto& script = jug.AddComponent<TestPourer>();
    script.boxCollider2D = Engine::Ref<Engine::BoxCollider2D>(&box);
    script.taskHendler = Engine::Ref<Game::TaskHendler>(s.Level()->Owner().GetComponent<Game::TaskHendler>());
    script.isToScale = false;
    Game::Steps::PourOptions& pour = script.pour;
    pour.endPoint = Engine::Ref<Engine::Transform>(&end.GetTransform());
    pour.tilt = 60;
    pour.particles = Engine::Ref<Engine::SceneObject>(&stream);
    pour.content = Engine::Ref<Engine::SpriteRenderer>(&milkSprite);
    pour.target = Engine::Ref<Engine::Transform>(&inPan.GetTransform());
    // The 2 s count from the moment the stream starts: on at 0.7 s, off at 2.7 s.
    pour.time = 2;
    pour.slideOutX = 20.0f;
    s.game.Frames(1);
    script.StartFunc();
    s.game.Seconds(0.2);

    // The tap's release starts the pour, and the frame of the release already counts 0.01 s of it.
    s.game.Tap(s.ScreenOf("DragLevel/Play/Step1/Jug"));
    // Seconds of the pour already run. The calls to at() take times from the start of the pour and
    // must come in rising order, as each runs only the difference: at(0.5) runs 0.49 s.
    double now = 0.01;
    auto at = [&](double t) {
        s.game.Seconds(t - now);
        now = t;
    };
    at(0.5);
    EXPECT_NEAR(jug.GetTransform().LocalPosition().x, 1, 1e-4f) << "at the end point after 0.5 s";
    at(0.71);
    EXPECT_NEAR(jug.GetTransform().LocalEulerZ(), 60, 1e-3f) << "tilted in 0.2 s";
    EXPECT_TRUE(stream.ActiveSelf()) << "pouring from 0.7 s";
    // The pour starts at 0.5 + 0.2 = 0.7 s, so the growth is due at 0.7 + 0.6 = 1.3 s; this looks
    // just before it.
    at(1.29);
    EXPECT_FLOAT_EQ(inPan.GetTransform().LocalScale().x, 0) << "the target grows only 0.6 s into the pour";
    at(2.69);
    EXPECT_TRUE(stream.ActiveSelf());
    at(2.71);
    EXPECT_FALSE(stream.ActiveSelf()) << "the stream stops after the 2 s pour";
    EXPECT_FLOAT_EQ(milkSprite.color.a, 0);
    // Taken before the report is due, so that the check counts only what this pour adds.
    const int before = s.Level()->completedTasks;
    at(3.69);
    EXPECT_EQ(s.Level()->completedTasks, before) << "not yet reported";
    EXPECT_NEAR(inPan.GetTransform().LocalScale().x, 1, 1e-4f) << "grown";
    // The stream stops at 2.7 s; tilting back and leaving take one second more, hence 3.7 s,
    // looked at from 0.01 s on either side.
    at(3.71);
    EXPECT_EQ(s.Level()->completedTasks, before + 1) << "reported after the tilt back and the leave (3.7 s)";
    EXPECT_NEAR(jug.GetTransform().LocalPosition().x, 20, 1e-3f) << "slid out";

    // Disabled itself: another press on it reaches nothing.
    jug.GetTransform().SetLocalPosition({-3, 3, 0});
    // The jug is put back first because it had slid out to x = 20, and the tap aims at wherever it
    // now is.
    s.game.Tap(s.ScreenOf("DragLevel/Play/Step1/Jug"));
    EXPECT_EQ(script.presses, 1);
    EXPECT_FALSE(script.canDrag);
}

}  // namespace
