// Pointer routing through real screen events: which object a press hits, and how drags and the release
// follow the pressed object.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// "Object.Press@frame" and so on, frames counted from the start of the case.
std::vector<std::string> pointerLog;
// Subtracted from the running frame count so that logged frames do not depend on how many frames
// ran before the case. It is set by Begin, after which the first frame run is number 1.
uint64_t pointerFrameBase = 0;

// Every body gets a probe and all probes append to one log, so comparing the whole log catches a
// call to the wrong object, a missing call, an extra one or a wrong order.
class PointerProbe : public Component {
    ENGINE_COMPONENT(PointerProbe, Component)
    void OnPress() override { Note("Press"); }
    void OnDrag() override { Note("Drag"); }
    void OnRelease() override { Note("Release"); }

private:
    // An object named Pad that is dragged in the second frame after Begin adds "Pad.Drag@2".
    void Note(const char* what) {
        pointerLog.push_back(Owner().Name() + "." + what + "@" +
                             std::to_string(Time::FrameCount() - pointerFrameBase));
    }
};
ENGINE_REGISTER(PointerProbe)

struct PointerBody {
    // Not explicit, so that a case table or an Add call can write a body as {"A"} and leave the
    // rest at the defaults: depth 0, no sorting, collider on, object active.
    PointerBody(const char* n, float depth = 0, int sortingLayer = 0, int sortingOrder = 0,
                bool withCollider = true, bool isActive = true)
        : name(n),
          z(depth),
          layer(sortingLayer),
          order(sortingOrder),
          collider(withCollider),
          active(isActive) {}
    const char* name;
    // The camera sees a smaller z as nearer: -1 lies in front of 0.
    float z;
    int layer;
    int order;
    bool collider;
    bool active;
};

struct PointerFixture {
    Testing::TestGame game;
    PointerFixture() {
        // The log is a global that outlives the fixture, so each new fixture has to empty it or
        // entries of the previous case would be compared too.
        pointerLog.clear();
        EXPECT_TRUE(game.Start("CorePointer"));
    }
    // A 2 x 2 collider around (0, 0) at the body's depth.
    SceneObject& Add(const PointerBody& b) {
        SceneObject& o = game.World().CreateObject(b.name);
        o.GetTransform().SetPosition({0, 0, b.z});
        o.AddComponent<BoxCollider2D>().size = {2, 2};
        o.AddComponent<PointerProbe>();
        // A body with layer and order both 0 gets no sprite at all, so the hierarchy case compares
        // two objects without a SpriteRenderer.
        if (b.layer || b.order) {
            auto& sprite = o.AddComponent<SpriteRenderer>();
            sprite.sortingLayer = b.layer;
            sprite.sortingOrder = b.order;
        }
        // The collider is added and then switched off, so the case tests the enabled flag and not
        // a missing component. An inactive object likewise keeps an enabled collider.
        if (!b.collider) o.GetComponent<BoxCollider2D>()->SetEnabled(false);
        if (!b.active) o.SetActive(false);
        return o;
    }
    // Lets the new components start, then counts frames from here.
    void Begin() {
        // Call this after all the Add calls. The base is read once this frame is over, so input
        // given next is handled in frame 1.
        game.Frames(1);
        pointerFrameBase = Time::FrameCount();
    }
    Vector2 Centre() const { return game.ToScreen({0, 0, 0}); }
    // Four units up is well outside the colliders, which reach only to y 1.
    Vector2 Away() const { return game.ToScreen({0, 4, 0}); }
};

TEST(CorePointerRouting, PressHitsTheNearestEnabledColliderThenSortingThenHierarchy) {
    struct HitCase {
        const char* name;
        std::vector<PointerBody> bodies;
        std::vector<std::string> expected;
    };
    // The cases fix the order of the rules: depth first, then sorting layer, then sorting order,
    // then the later place in the hierarchy. In the layer case A wins with layer 1 and order 0
    // against layer 0 and order 9.
    const std::vector<HitCase> cases = {
        {"nearer to the camera wins", {{"A", 0}, {"B", -1}}, {"B.Press@1"}},
        {"nearer wins even when earlier in the hierarchy", {{"A", -1}, {"B", 0}}, {"A.Press@1"}},
        {"equal depth: the higher sorting order", {{"A", 0, 0, 2}, {"B", 0, 0, 1}}, {"A.Press@1"}},
        {"equal depth and order: the later in the hierarchy", {{"A"}, {"B"}}, {"B.Press@1"}},
        {"equal depth: the higher sorting layer before any order",
         {{"A", 0, 1, 0}, {"B", 0, 0, 9}},
         {"A.Press@1"}},
        {"a disabled collider takes nothing", {{"A"}, {"B", -1, 0, 0, false}}, {"A.Press@1"}},
        {"an inactive object takes nothing", {{"A"}, {"B", -1, 0, 0, true, false}}, {"A.Press@1"}},
    };
    // A new fixture for each case keeps one case's bodies from covering the next one's.
    for (const HitCase& c : cases) {
        PointerFixture f;
        for (const PointerBody& b : c.bodies)
            f.Add(b);
        f.Begin();
        f.game.Press(f.Centre());
        f.game.Frames(1);
        EXPECT_EQ(pointerLog, c.expected) << c.name;
    }
}

// A scale with z 0 has no inverse as a 3D transform, yet the object still covers an area on the
// screen, so it must take the press. Zero width or height leaves no area to hit.
TEST(CorePointerRouting, NoPressReachesAFlatScaleOrAnEmptyColliderButADepthScaleOfZeroDoes) {
    struct FlatCase {
        const char* name;
        Vector3 scale;
        Vector2 size;
        bool pressed;
    };
    const std::vector<FlatCase> cases = {
        {"no depth (z scale 0)", {1, 1, 0}, {2, 2}, true},
        {"squashed with no depth", {0.35f, 0.7f, 0}, {2, 2}, true},
        {"no height", {0.35f, 0, 0}, {2, 2}, false},
        {"no width", {0, 1, 1}, {2, 2}, false},
        {"a collider of no size, pressed at its very centre", {1, 1, 1}, {0, 0}, false},
    };
    for (const FlatCase& c : cases) {
        PointerFixture f;
        SceneObject& o = f.Add({"A"});
        o.GetTransform().SetLocalScale(c.scale);
        o.GetComponent<BoxCollider2D>()->size = c.size;
        f.Begin();
        // For the collider of no size this is the one point where an edge-inclusive test would
        // report a hit, so it proves that an empty box is refused.
        f.game.Press(f.Centre());
        f.game.Frames(1);
        EXPECT_EQ(pointerLog, c.pressed ? std::vector<std::string>{"A.Press@1"} : std::vector<std::string>{})
            << c.name;
    }
}

TEST(CorePointerRouting, DragsAndReleaseFollowThePressedObject) {
    struct FlowCase {
        const char* name;
        // Runs after Begin, so its first frame is number 1. The pad is passed in for scripts that
        // switch it or its collider during the gesture.
        std::function<void(PointerFixture&, SceneObject& pad)> script;
        std::vector<std::string> expected;
    };
    const std::vector<FlowCase> cases = {
        {"drags every frame after the press frame, moving or not; release once, wherever the pointer is",
         [](PointerFixture& f, SceneObject&) {
             f.game.Press(f.Centre());
             f.game.Frames(3);
             f.game.Move(f.Away());
             f.game.Frames(1);
             f.game.Release();
             // The release is reported in frame 5; the extra frame 6 shows that neither a second
             // release nor a late drag follows.
             f.game.Frames(2);
         },
         {"Pad.Press@1", "Pad.Drag@2", "Pad.Drag@3", "Pad.Drag@4", "Pad.Release@5"}},
        {"press and release in one frame: both, in order, no drag",
         [](PointerFixture& f, SceneObject&) {
             f.game.Press(f.Centre());
             // Both events wait for the same frame, so neither may replace the other.
             f.game.Release();
             f.game.Frames(2);
         },
         {"Pad.Press@1", "Pad.Release@1"}},
        {"switching the collider off after the press keeps the drags and the release",
         [](PointerFixture& f, SceneObject& pad) {
             f.game.Press(f.Centre());
             f.game.Frames(1);
             // The pressed object is kept from the press on; the collider matters only when
             // choosing it.
             pad.GetComponent<BoxCollider2D>()->SetEnabled(false);
             f.game.Frames(2);
             f.game.Release();
             f.game.Frames(1);
         },
         {"Pad.Press@1", "Pad.Drag@2", "Pad.Drag@3", "Pad.Release@4"}},
        {"a collider switched off before the press takes nothing",
         [](PointerFixture& f, SceneObject& pad) {
             pad.GetComponent<BoxCollider2D>()->SetEnabled(false);
             f.game.Press(f.Centre());
             f.game.Frames(2);
             // The pointer is still down over the pad here. Getting its collider back must bring
             // neither a late press nor a release, since the pad was never pressed.
             pad.GetComponent<BoxCollider2D>()->SetEnabled(true);
             f.game.Release();
             f.game.Frames(1);
         },
         {}},
        {"a pressed object that becomes inactive gets no drags and no release",
         [](PointerFixture& f, SceneObject& pad) {
             f.game.Press(f.Centre());
             f.game.Frames(2);
             pad.SetActive(false);
             f.game.Frames(2);
             f.game.Release();
             f.game.Frames(1);
         },
         {"Pad.Press@1", "Pad.Drag@2"}},
        {"moving onto an object after a press elsewhere does not press it",
         [](PointerFixture& f, SceneObject&) {
             f.game.Press(f.Away());
             f.game.Frames(1);
             // The press hit nothing, and moving does not look for a target again, so the whole
             // gesture stays without one.
             f.game.Move(f.Centre());
             f.game.Frames(2);
             f.game.Release();
             f.game.Frames(1);
         },
         {}},
    };
    for (const FlowCase& c : cases) {
        PointerFixture f;
        SceneObject& pad = f.Add({"Pad"});
        f.Begin();
        c.script(f, pad);
        EXPECT_EQ(pointerLog, c.expected) << c.name;
    }
}

TEST(CorePointerRouting, TheMouseAxesAreThisFramesMovementInReferenceUnits) {
    // 720 pixels (the whole reference screen) are 144 units; the jump to a new press is no movement.
    PointerFixture f;
    f.Add({"Pad"});
    f.Begin();
    struct Frame {
        const char* what;
        std::function<void(PointerFixture&)> input;
        // Expected axis values after the frame, at 144 / 720 = 0.2 units a pixel: 72 pixels right
        // give 14.4 and 10 down give -2.
        float x, y;
    };
    const Vector2 c = f.Centre();
    // The order matters: all entries run on one fixture, and each movement is measured from where
    // the entry before left the pointer.
    const std::vector<Frame> frames = {
        {"a press far from the last position", [c](PointerFixture& p) { p.game.Press(c); }, 0, 0},
        {"72 pixels right and 10 down",
         [c](PointerFixture& p) {
             p.game.Move(c + Vector2{72, -10});
         },
         14.4f, -2},
        {"held still", [](PointerFixture&) {}, 0, 0},
        {"two moves in one frame add up",
         [c](PointerFixture& p) {
             p.game.Move(c + Vector2{36, -10});
             // From (72, -10) through (36, -10) to (0, 0) the steps sum to -72 and +10 pixels,
             // which is -14.4 and 2 units. Counting only the last move would give -7.2 across.
             p.game.Move(c + Vector2{0, 0});
         },
         -14.4f, 2},
        {"the release", [](PointerFixture& p) { p.game.Release(); }, 0, 0},
        {"a new press elsewhere",
         [c](PointerFixture& p) {
             // Counted as movement, this jump would read 60 on both axes.
             p.game.Press(c + Vector2{300, 300});
         },
         0, 0},
    };
    for (const Frame& frame : frames) {
        frame.input(f);
        f.game.Frames(1);
        EXPECT_NEAR(Input::GetAxis("Mouse X"), frame.x, 1e-3) << frame.what;
        EXPECT_NEAR(Input::GetAxis("Mouse Y"), frame.y, 1e-3) << frame.what;
    }
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "an axis the pointer does not drive";
}

}  // namespace
}  // namespace Engine
