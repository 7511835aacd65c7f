// The shared interaction behaviours: the hint's passes, the flipbook's frames, every endless loop
// ending with its object, the option picker's buttons, and the pupil, finger follower and finger
// trail under the pointer.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/behaviours/AnimaEffect.h"
#include "game/behaviours/ChangeShapeAnim.h"
#include "game/behaviours/DummEye.h"
#include "game/behaviours/HintManager.h"
#include "game/behaviours/ITemsOptions.h"
#include "game/behaviours/ScaleEffect.h"
#include "game/behaviours/ScrollArrowMaterial.h"
#include "game/behaviours/TouchMoveObject.h"
#include "game/behaviours/TrailFollowTouch.h"
#include "game/behaviours/Z.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IGameUi.h"
#include "tests/game/GameTestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;

// A headless game with a camera and a few sprites to show.
struct Stage {
    // The camera sits ten units in front of the z = 0 plane and carries the main camera's tag. The
    // tests turn world points into pointer positions, so it has to exist before the first press.
    Stage() {
        SceneObject& camera = game.World().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();
        for (int i = 0; i < 4; ++i)
            frames.push_back(std::make_unique<Engine::Sprite>("Sprites/Frame" + std::to_string(i)));
    }
    // The position is local: with a parent it is an offset in the parent's space, and without one
    // it is the world position.
    SceneObject& Add(const std::string& name, Vector3 at = {}, SceneObject* parent = nullptr) {
        SceneObject& o = game.World().CreateObject(name, parent);
        o.GetTransform().SetLocalPosition(at);
        return o;
    }
    // The pointers are borrowed. The sprites stay owned by the stage, so the result must not be
    // used after it.
    std::vector<const Engine::Sprite*> Frames() const {
        std::vector<const Engine::Sprite*> out;
        for (const auto& f : frames)
            out.push_back(f.get());
        return out;
    }
    Engine::Vector2 Screen(Vector3 world) const { return game.ToScreen(world); }

    // Declared before the game so that it is destroyed after it: renderers and flipbooks in the
    // world hold plain pointers to these sprites. Holding each sprite by unique_ptr also keeps its
    // address fixed while the vector grows.
    std::vector<std::unique_ptr<Engine::Sprite>> frames;
    Testing::TestGame game;
};

// Builds a hint whose hand starts hidden at the origin, away from the rest marker at (5, 5). A
// test can then tell that the hint itself showed the hand and moved the marker. The hand is a root
// object, not a child of the host, so deactivating the host leaves it active. The fields are
// filled in before any frame runs.
Game::HintManager& AddHint(Stage& s, SceneObject& host, float timer) {
    SceneObject& hand = s.Add("Hand");
    hand.AddComponent<Engine::SpriteRenderer>().SetEnabled(false);
    auto& hint = host.AddComponent<Game::HintManager>();
    hint.Hand = &hand.GetTransform();
    hint.startpos = &s.Add("Rest", {5, 5, 0}).GetTransform();
    for (Vector3 p : {Vector3{1, 1, 0}, Vector3{2, 0, 0}, Vector3{3, 1, 0}})
        hint.points.push_back(&s.Add("Point", p).GetTransform());
    hint.Timer = timer;
    return hint;
}

// Frames here last 0.01 s, so a 0.2 s pass takes 20 frames and the 100 frames of the loop hold
// five passes. The test notes each frame that finds the hand back at the origin and compares the
// gaps between them.
TEST(HintManager, EachPassTakesTimerSecondsAndStartsAgainFromTheRestPlace) {
    Stage s;
    Game::HintManager& hint = AddHint(s, s.Add("Hint"), 0.2f);
    Engine::Transform& hand = *hint.Hand;
    std::vector<int> atRest;
    bool leftRest = false;
    for (int frame = 1; frame <= 100; ++frame) {
        s.game.Frames(1);
        const Vector3 p = hand.Position();
        // Compared exactly, because the return puts the hand right on its starting place. None of
        // the path's points, (1, 1), (2, 0) and (3, 1), is at the origin, so they can't be taken
        // for a return.
        if (p.x == 0 && p.y == 0) {
            atRest.push_back(frame);
            EXPECT_EQ(p.z, Game::HintManager::kHandZ) << "frame " << frame;
        } else {
            leftRest = true;
            EXPECT_EQ(p.z, Game::HintManager::kHandZ) << "frame " << frame << ": on the path";
        }
    }
    EXPECT_TRUE(leftRest);
    ASSERT_EQ(atRest.size(), 5u) << "one return a pass, five passes a second";
    for (size_t i = 1; i < atRest.size(); ++i)
        EXPECT_EQ(atRest[i] - atRest[i - 1], 20) << "pass " << i;
    EXPECT_FLOAT_EQ(hand.LocalScale().x, 0.5f);
    EXPECT_TRUE(hand.Owner().GetComponent<Engine::SpriteRenderer>()->IsEnabled()) << "shown after a pass";
    // The marker was created at (5, 5, 0), so finding it at the origin shows that the hint moved
    // it to the hand's starting place. Its z stays 0, while the hand itself is drawn at kHandZ.
    EXPECT_EQ(hint.startpos->Position(), (Vector3{0, 0, 0})) << "the rest place is where the hand began";
}

TEST(ChangeShapeAnim, FourFramesATenthOfASecondEachComeRoundAgainAfterFourTenths) {
    Stage s;
    SceneObject& o = s.Add("Flipbook");
    auto& renderer = o.AddComponent<Engine::SpriteRenderer>();
    auto& flipbook = o.AddComponent<Game::ChangeShapeAnim>();
    flipbook.frames = s.Frames();
    flipbook.frameRate = 0.1f;
    std::vector<const Engine::Sprite*> shown;
    // One frame lets the flipbook put up its first sprite before sampling begins.
    s.game.Frames(1);
    for (int i = 0; i < 6; ++i) {
        // The sprite is read before time moves on, so sample i belongs to 0.1 × i seconds after
        // the first frame. Samples 4 and 5, at 0.4 and 0.5 s, must show the first two frames
        // again.
        shown.push_back(renderer.sprite);
        s.game.Seconds(0.1);
    }
    const auto f = s.Frames();
    EXPECT_EQ(shown, (std::vector<const Engine::Sprite*>{f[0], f[1], f[2], f[3], f[0], f[1]}));
}

// Each case builds one looping behaviour and describes as text whatever it keeps changing. The
// text must differ between two moments while the object is active and stay the same once it has
// been deactivated.
TEST(Behaviours, EveryEndlessLoopEndsWhenItsObjectIsDeactivated) {
    struct Case {
        const char* name;
        std::function<void(Stage&, SceneObject&)> build;
        // What the loop keeps changing.
        std::function<std::string(Stage&, SceneObject&)> observe;
    };
    // Covers position, horizontal scale and rotation in one string, so the same helper serves
    // loops that move, pulse or spin. Five decimals keep small steps visible.
    const auto pose = [](const Engine::Transform& t) {
        char text[96];
        // Bounded by the buffer's size: a longer text would be cut off, not written past the end.
        std::snprintf(text, sizeof text, "%.5f %.5f %.5f %.5f", t.Position().x, t.Position().y,
                      t.LocalScale().x, t.LocalEulerZ());
        return std::string(text);
    };
    const std::vector<Case> cases = {
        {"hint", [](Stage& s, SceneObject& o) { AddHint(s, o, 0.4f); },
         [&](Stage&, SceneObject& o) { return pose(*o.GetComponent<Game::HintManager>()->Hand); }},
        {"pulse", [](Stage&, SceneObject& o) { o.AddComponent<Game::ScaleEffect>(); },
         [&](Stage&, SceneObject& o) { return pose(o.GetTransform()); }},
        {"flipbook",
         [](Stage& s, SceneObject& o) {
             o.AddComponent<Engine::SpriteRenderer>();
             o.AddComponent<Game::ChangeShapeAnim>().frames = s.Frames();
         },
         [](Stage&, SceneObject& o) { return o.GetComponent<Engine::SpriteRenderer>()->sprite->Path(); }},
        {"emoji",
         [](Stage& s, SceneObject& o) {
             o.AddComponent<Engine::SpriteRenderer>();
             o.AddComponent<Game::AnimaEffect>().frames = s.Frames();
         },
         [&](Stage&, SceneObject& o) {
             // Joins the pose and the sprite's path, so a change in either one counts as the loop
             // running.
             return pose(o.GetTransform()) + o.GetComponent<Engine::SpriteRenderer>()->sprite->Path();
         }},
        {"spin", [](Stage&, SceneObject& o) { o.AddComponent<Game::Z>(); },
         [&](Stage&, SceneObject& o) { return pose(o.GetTransform()); }},
        {"arrow",
         [](Stage& s, SceneObject& o) {
             auto& arrow = o.AddComponent<Game::ScrollArrowMaterial>();
             arrow.lineRenderer = &o.AddComponent<Engine::LineRenderer>();
             // Two points three units apart give the arrow a line to lie along. What is observed
             // is the scrolling texture offset, not the points, which stand still.
             arrow.points = {&s.Add("From").GetTransform(), &s.Add("To", {0, 3, 0}).GetTransform()};
         },
         [](Stage&, SceneObject& o) {
             return std::to_string(o.GetComponent<Engine::LineRenderer>()->textureOffset.x);
         }},
    };
    for (const Case& c : cases) {
        // A new stage for each case, so no loop left over from an earlier one can affect the
        // result.
        Stage s;
        SceneObject& o = s.Add(c.name);
        c.build(s, o);
        // The two samples fall at 0.25 and 0.35 s, both before the hint's 0.4 s pass is over, so
        // its hand is caught on the way and not back at rest.
        s.game.Seconds(0.25);
        const std::string before = c.observe(s, o);
        s.game.Seconds(0.1);
        EXPECT_NE(c.observe(s, o), before) << c.name << " runs while active";
        o.SetActive(false);
        // Taken right after the deactivation with no frame in between, so whatever the behaviour
        // changes at once on being switched off belongs to the stopped state.
        const std::string stopped = c.observe(s, o);
        // Longer than several of the hint's passes, which gives a loop that is still running ample
        // time to show itself.
        s.game.Seconds(2.5);
        EXPECT_EQ(c.observe(s, o), stopped) << c.name << " goes on after its object was deactivated";
    }
}

// Runs inside a play scene because the two button looks are handed over through the game's UI
// service. The picker, its canvas and its buttons are then built by hand and pressed with real
// taps, so the click binding is tested along with the picker.
TEST(ITemsOptions, TheChosenButtonShowsTheSelectedSpriteTheOthersTheUnselectedOne) {
    Testing::PlayScene s({{Game::GameConstants::Level, 1}, {Game::GameConstants::VisibleLevel, 1}});
    Engine::Sprite selected("Sprites/Selected"), unselected("Sprites/Unselected");
    Game::IGameUi& ui = Game::ServiceLocator::Services().UI();
    ui.SetSelectedSprite(&selected);
    ui.SetUnselectedSprite(&unselected);
    Engine::Sprite items[3] = {Engine::Sprite("Sprites/Vanilla"), Engine::Sprite("Sprites/Mint"),
                               Engine::Sprite("Sprites/Cocoa")};

    Engine::World& world = s.game.World();
    SceneObject& picker = world.CreateObject("Flavours");
    auto& options = picker.AddComponent<Game::ITemsOptions>();
    options.ItemOnBg = &world.CreateObject("InTheCup").AddComponent<Engine::SpriteRenderer>();
    options.ItemOnWinPanel = &world.CreateObject("OnTheWinPanel").AddComponent<Engine::SpriteRenderer>();
    options.ClickSound = Engine::Resources::Load<Engine::AudioClip>("Sounds/Scrub");
    SceneObject& canvas = world.CreateObject("OptionsCanvas");
    canvas.AddComponent<Engine::Canvas>().sortingOrder = 50;
    // Makes a button whose click calls a method of the picker by name, the way a designer's
    // binding does. The name must therefore match a method the picker makes known to the engine.
    // It returns the image, since the picker keeps images and the button object can be reached
    // through the owner.
    const auto button = [&](const std::string& name, Vector3 at, const std::string& method,
                            Engine::MethodArg arg) {
        SceneObject& b = world.CreateObject(name, &canvas);
        b.GetTransform().SetLocalPosition(at);
        b.AddComponent<Engine::UiRect>().size = {120, 120};
        auto& image = b.AddComponent<Engine::UiImage>();
        b.AddComponent<Engine::UiButton>().onClick.AddPersistent(Engine::Ref<Engine::Object>(&options),
                                                                 method, arg);
        return &image;
    };
    // The centres lie at x = -200, 0 and 200. With buttons 120 wide that leaves gaps of 80, so a
    // tap on one can't hit its neighbour. The index passed to the click is also the button's place
    // in Btns.
    for (int i = 0; i < 3; ++i)
        options.Btns.push_back(
            button("Option" + std::to_string(i), {-200.0f + 200.0f * i, -300, 0}, "SetSelectedBtn", i));
    // Must follow the order of Btns, because one index picks both the button and its item.
    for (const Engine::Sprite& item : items)
        options.RefITems.push_back(&item);
    options.NextBtn = &button("Next", {0, -500, 0}, "NextBtnFunc", {})->Owner();
    // Hidden at first, so that finding it active after the first pick shows that the pick brought
    // it up.
    options.NextBtn->SetActive(false);
    int completions = 0;
    options.OnCompelt.AddListener([&] { ++completions; });
    s.game.Frames(1);

    // One letter for each button in order: S for selected, u for unselected and ? for any other
    // sprite. After a tap on the middle button the row reads "uSu".
    const auto looks = [&] {
        std::string out;
        for (const auto& b : options.Btns)
            out += b->sprite == &selected ? "S" : b->sprite == &unselected ? "u" : "?";
        return out;
    };
    struct Pick {
        int button;
        const char* looks;
    };
    // Each pick differs from the one before it, so every round also checks that the previous
    // choice goes back to the unselected sprite. The order covers a step to the right and a jump
    // back to the first button.
    for (const Pick& pick : {Pick{1, "uSu"}, Pick{2, "uuS"}, Pick{0, "Suu"}}) {
        // Without this the count of two below would include the sounds of earlier picks.
        s.game.Audio().ClearRecords();
        s.game.Tap(s.game.ScreenOf(options.Btns[static_cast<size_t>(pick.button)]->Owner()));
        EXPECT_EQ(looks(), pick.looks) << "option " << pick.button;
        EXPECT_EQ(options.ItemOnBg->sprite, &items[pick.button]) << "option " << pick.button;
        EXPECT_EQ(options.ItemOnWinPanel->sprite, &items[pick.button]) << "option " << pick.button;
        EXPECT_TRUE(options.NextBtn->ActiveInHierarchy()) << "option " << pick.button;
        // Just past the repeat at 0.3 s, so both plays have been recorded by now.
        s.game.Seconds(0.35);
        const auto played = s.game.Audio().PlayedClips();
        EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/Scrub"), 2)
            << "option " << pick.button << ": the click, and again 0.3 s later";
    }
    // Picking options, even three times, must not complete the step. Only the next button does.
    EXPECT_EQ(completions, 0);
    s.game.Tap(s.game.ScreenOf(*options.NextBtn));
    EXPECT_EQ(completions, 1) << "the next button raises OnCompelt";
}

// Near the rest place the pupil moves 0.3 of the finger's offset: 0.2 to the right gives 0.06.
// Further out the move is limited to a length of 0.1: 5 to the right would give 1.5 and is cut to
// 0.1. The limit is reached at about a third of a unit.
TEST(DummEye, ThePupilLooksTowardsTheFingerAtMostATenthOfAUnitAwayWhereverTheHeadIs) {
    struct Case {
        const char* name;
        // The finger's offset from the pupil's rest place, in the head's space.
        Vector3 finger;
        // The pupil's movement away from its rest place, not its final position.
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {"far right", {5, 0, 0}, {0.1f, 0, 0}},
        {"far below", {0, -4, 0}, {0, -0.1f, 0}},
        {"near right", {0.2f, 0, 0}, {0.06f, 0, 0}},
        {"near up and left", {-0.1f, 0.2f, 0}, {-0.03f, 0.06f, 0}},
    };
    for (const Case& c : cases) {
        Stage s;
        // The head stands away from the origin, so mixing up world and local space would send the
        // pupil the wrong way.
        SceneObject& head = s.Add("Head", {3, 2, 0});
        const Vector3 rest{0.2f, 0.1f, 0};
        SceneObject& pupil = s.Add("Pupil", rest, &head);
        // The same local position the pupil is created at. Movement is measured from it, and the
        // pupil returns to it on release.
        pupil.AddComponent<Game::DummEye>().lensOriginalPlace = rest;
        s.game.Frames(1);
        // The offset is added in the head's space and only then turned into a world point. For
        // "near right" the local point (0.4, 0.1) becomes (3.4, 2.1) in the world.
        s.game.Press(s.Screen(head.GetTransform().TransformPoint(rest + c.finger)));
        s.game.Frames(1);
        const Vector3 moved = pupil.GetTransform().LocalPosition() - rest;
        EXPECT_NEAR(moved.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(moved.y, c.expected.y, 1e-3f) << c.name;
        s.game.Release();
        s.game.Frames(1);
        // An exact comparison, with no tolerance: the release puts the stored place back and
        // doesn't ease towards it.
        EXPECT_EQ(pupil.GetTransform().LocalPosition(), rest) << c.name << ": back at rest after the press";
    }
}

TEST(TouchMoveObject, TheTargetShowsUnderTheFingerWhileThePointerIsHeld) {
    Stage s;
    // At depth -1, while the pointer's points are at 0, so a follower that copied the whole
    // position would fail the depth check.
    SceneObject& target = s.Add("Sparkle", {0, 0, -1});
    s.Add("Follower").AddComponent<Game::TouchMoveObject>().targetObject = &target;
    s.game.Frames(1);
    s.game.Press(s.Screen({1, 1, 0}));
    for (int i = 1; i <= 5; ++i) {
        // The pointer moves before the frame runs and the target is read right after it, so a
        // target lagging one frame behind would be 0.4 off and fail. Over the five frames x goes
        // from 1.4 to 3.
        s.game.Move(s.Screen({1.0f + 0.4f * static_cast<float>(i), 1, 0}));
        s.game.Frames(1);
        EXPECT_TRUE(target.ActiveSelf()) << "held frame " << i;
        EXPECT_NEAR(target.GetTransform().Position().x, 1.0f + 0.4f * static_cast<float>(i), 1e-3f)
            << "held frame " << i;
        EXPECT_NEAR(target.GetTransform().Position().y, 1, 1e-3f) << "held frame " << i;
        EXPECT_EQ(target.GetTransform().Position().z, -1) << "held frame " << i << ": its depth stays";
    }
}

// Both cases take the same road of press, moves and release. The tap simply has no moves, so the
// pointer's travel is the only difference between them.
TEST(TrailFollowTouch, ATapLeavesNoTrailAndADragDoes) {
    struct Case {
        const char* name;
        int moves;
        bool trail;
    };
    for (const Case& c : {Case{"a tap", 0, false}, Case{"a drag", 6, true}}) {
        Stage s;
        SceneObject& finger = s.Add("FingerTrail");
        auto& trail = finger.AddComponent<Engine::TrailRenderer>();
        auto& shape = finger.AddComponent<Engine::SpriteRenderer>();
        finger.AddComponent<Game::TrailFollowTouch>();
        s.game.Frames(1);
        // Checked after a frame without any touch, so the trail must be off from the start and not
        // only after a release.
        EXPECT_FALSE(trail.emitting) << c.name << ": quiet until touched";
        s.game.Press(s.Screen({-1, 0, 0}));
        s.game.Frames(1);
        EXPECT_TRUE(shape.IsEnabled()) << c.name << ": shown while touched";
        for (int i = 1; i <= c.moves; ++i) {
            // Six steps of 0.3 take the drag from x = -1 to 0.8.
            s.game.Move(s.Screen({-1.0f + 0.3f * static_cast<float>(i), 0, 0}));
            s.game.Frames(1);
        }
        // Counted while the finger is still down, so the result doesn't depend on what the release
        // does to the points.
        const size_t points = trail.Points().size();
        s.game.Release();
        s.game.Frames(1);
        // It takes two points to draw a segment, so a single point left by a tap counts as no
        // trail.
        EXPECT_EQ(points > 1, c.trail) << c.name << ": " << points << " trail points";
        EXPECT_FALSE(trail.emitting) << c.name;
        EXPECT_FALSE(shape.IsEnabled()) << c.name << ": hidden when the touch ends";
    }
}

}  // namespace
