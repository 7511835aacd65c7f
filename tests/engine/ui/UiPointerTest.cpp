// The pointer on the UI: graphics that block the world, button clicks, and dragging a scroll view.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiImage.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// Each test walks a table of cases and builds a fresh fixture for every row, so click counts,
// scroll position and panel changes never carry over. The fixture starts the scene, the test feeds
// it pointer events with a frame after each step, and the outcome is read from counters on probe
// components in the scene or from the content's position. One probe counts calls to a method
// exposed by name through reflection, the other counts presses that reach a world object.
class UiClickProbe : public Component {
    ENGINE_COMPONENT(UiClickProbe, Component)
    static void Describe(TypeBuilder<UiClickProbe>& t) { t.Method("Count", &UiClickProbe::Count); }
    int clicks = 0;
    // No test calls this directly, so the count rises only when something in the scene invokes the
    // method.
    void Count() { ++clicks; }
};
ENGINE_REGISTER(UiClickProbe)

class UiWorldProbe : public Component {
    ENGINE_COMPONENT(UiWorldProbe, Component)
    int presses = 0;
    void OnPress() override { ++presses; }
};
ENGINE_REGISTER(UiWorldProbe)

// A point of the screen canvas (720 x 1280 units, origin at the centre) in screen pixels.
Vector2 OnCanvas(float x, float y) {
    // Canvas y grows upwards, as screen y does here: (0, 300) becomes (360, 940). The mapping is
    // one unit to one pixel, so it holds only for a 720 x 1280 screen.
    return {360 + x, 640 + y};
}

struct UiFixture {
    Testing::TestGame game;
    UiFixture() {
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed start
        // is recorded and construction carries on.
        EXPECT_TRUE(game.Start("CoreUi"));
        game.Frames(1);
    }
    // The path must name an object that carries the click probe, since both lookups are
    // dereferenced directly.
    int Clicks(const std::string& path) { return game.Find(path)->GetComponent<UiClickProbe>()->clicks; }
    float ContentY() { return game.Find("Canvas/List/Content")->GetTransform().LocalPosition().y; }
    // Press, move in steps of `step` pixels a frame, release; a frame after each event.
    void Drag(Vector2 from, Vector2 step, int steps) {
        game.Press(from);
        game.Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Each position is computed from the start, not from the previous one. With zero steps
            // the loop is skipped and the drag becomes a tap.
            game.Move(from + step * static_cast<float>(i));
            game.Frames(1);
        }
        game.Release();
        game.Frames(1);
    }
};

TEST(CoreUiPointer, GraphicsThatTakeTouchesBlockTheWorldBehindThem) {
    struct BlockCase {
        const char* name;
        bool raycastTarget;
        bool panelActive;
        float scale;
        int worldPresses;
    };
    // The first row blocks; each later row changes just one condition from it, so a failure points
    // at that condition.
    const BlockCase cases[] = {
        {"an image that takes touches blocks the collider behind it", true, true, 1, 0},
        {"an image that lets touches through does not", false, true, 1, 1},
        {"an inactive image does not", true, false, 1, 1},
        {"an image scaled to nothing (before it pops in) does not", true, true, 0, 1},
    };
    for (const BlockCase& c : cases) {
        UiFixture f;
        SceneObject& panel = *f.game.Find("Canvas/Panel");
        panel.GetComponent<UiImage>()->raycastTarget = c.raycastTarget;
        panel.SetActive(c.panelActive);
        panel.GetTransform().SetLocalScale({c.scale, c.scale, 1});
        // Without this check, zero presses could mean that the tap missed the table rather than
        // that the panel blocked it.
        ASSERT_EQ(f.game.ToScreen({0, 0, 0}), OnCanvas(0, 0)) << "the table is under the panel";
        f.game.Tap(OnCanvas(0, 0));
        EXPECT_EQ(f.game.Find("Table")->GetComponent<UiWorldProbe>()->presses, c.worldPresses) << c.name;
    }
}

TEST(CoreUiPointer, ButtonClicksOnlyWhenPressAndReleaseLandOnIt) {
    const Vector2 buy = OnCanvas(0, 300), sell = OnCanvas(0, -150), empty = OnCanvas(300, 500);
    struct ClickCase {
        const char* name;
        std::vector<Vector2>
            path;  // pressed at the first point, moved through the rest, released at the last
        int buyClicks;
        int sellClicks;
    };
    const ClickCase cases[] = {
        {"press and release on Buy", {buy}, 1, 0},
        {"press on Buy, release off it", {buy, empty}, 0, 0},
        {"press off Buy, release on it", {empty, buy}, 0, 0},
        {"press on Buy, release on Sell", {buy, sell}, 0, 0},
        {"press on Buy, wander off and back, release on Buy", {buy, empty, buy}, 1, 0},
        {"press and release on Sell, bound to another object's method", {sell}, 0, 1},
    };
    for (const ClickCase& c : cases) {
        UiFixture f;
        f.game.Press(c.path.front());
        f.game.Frames(1);
        // The first point was already pressed, so a one-point path releases where it pressed.
        for (size_t i = 1; i < c.path.size(); ++i) {
            f.game.Move(c.path[i]);
            f.game.Frames(1);
        }
        // Counts only go up, so a zero sum means neither button has fired yet.
        EXPECT_EQ(f.Clicks("Canvas/Buy") + f.Clicks("Canvas/Counter"), 0)
            << c.name << ": nothing before the release";
        f.game.Release();
        f.game.Frames(1);
        EXPECT_EQ(f.Clicks("Canvas/Buy"), c.buyClicks) << c.name << ": Buy";
        EXPECT_EQ(f.Clicks("Canvas/Counter"), c.sellClicks) << c.name << ": Sell";
    }
}

TEST(CoreUiPointer, ScrollViewDragMovesTheContentWithinItsExtent) {
    // The list view is 200 units tall around y = -400; its content, 600 tall, hangs from the view's top
    // edge (local y 100), so it can rise until its bottom meets the view's bottom edge (local y 500).
    const Vector2 list = OnCanvas(0, -400);
    struct ScrollCase {
        const char* name;
        Vector2 step;
        int steps;
        float contentY;
        int rowClicks;
    };
    // Starting from 100, five steps of 30 give 250, so no distance is lost to the drag threshold.
    // Eight steps of 100 would give 900 and are held at 500; four of -40 would give -60 and are
    // held at 100.
    const ScrollCase cases[] = {
        {"a drag up moves the content by the drag", {0, 30}, 5, 250, 0},
        {"a long drag up stops where the content's end meets the view's", {0, 100}, 8, 500, 0},
        {"a drag down from the start stays at the start", {0, -40}, 4, 100, 0},
        {"sideways motion does not move a vertical list", {40, 0}, 3, 100, 0},
        {"a tap on a row clicks it and scrolls nothing", {0, 0}, 0, 100, 1},
        {"a move below the drag threshold still clicks", {0, 3}, 2, 100, 1},
    };
    for (const ScrollCase& c : cases) {
        UiFixture f;
        // The drag starts at (360, 290), inside the view's 140 to 340 span and over the row, which
        // the tap case needs.
        f.Drag(list + Vector2{0, 50}, c.step, c.steps);
        EXPECT_NEAR(f.ContentY(), c.contentY, 1e-3) << c.name;
        EXPECT_EQ(f.Clicks("Canvas/List/Content/Row"), c.rowClicks) << c.name << ": row clicks";
    }
}

}  // namespace
}  // namespace Engine
