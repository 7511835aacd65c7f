// A leaf turned over its spine by the pointer: locked until opened, the turn follows the drag, a
// release completes it or lets it fall back, the turned event comes once and the leaf then locks; the
// bent leaf keeps its length.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/page/PageTurn.h"
#include "engine/render/Camera.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// A leaf 2 units wide whose spine is at x `spineX`, lying on the side `direction` says, and its hint.
struct LeafScene {
    // The scene is built in code instead of loaded, so it makes its own camera. Everything is in
    // place before the one frame at the end, and the leaf is still locked when the constructor
    // returns.
    explicit LeafScene(float direction = 1, float spineX = 0) {
        SceneObject& camera = game.World().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>();
        hint = &game.World().CreateObject("Hand");
        // Starts hidden, so that seeing it active later proves that opening the leaf showed it.
        hint->SetActive(false);
        SceneObject& o = game.World().CreateObject("Leaf");
        o.GetTransform().SetPosition({spineX, 0, 0});
        auto& box = o.AddComponent<BoxCollider2D>();
        box.size = {2, 3};
        // Moves the box from the spine to the leaf's side: with the spine at 0 it covers x 0 to 2
        // for direction 1 and -2 to 0 for direction -1.
        box.offset = {direction, 0};
        leaf = &o.AddComponent<PageTurn>();
        leaf->direction = direction;
        leaf->width = 2;
        leaf->hint = hint;
        // The listener holds this scene's address, so a LeafScene must stay where it was built.
        leaf->OnTurned.AddListener([this] { ++turned; });
        game.Frames(1);
    }
    Vector2 At(float x) const { return game.ToScreen({x, 0, 0}); }

    Testing::TestGame game;
    SceneObject* hint = nullptr;
    PageTurn* leaf = nullptr;
    int turned = 0;
};

TEST(PageTurn, ALockedLeafIgnoresTheDragAndAnOpenedOneShowsItsHintUntilTaken) {
    LeafScene s;
    s.game.Drag(s.At(1.5f), s.At(-1.5f), 8);
    s.game.Seconds(1);
    EXPECT_EQ(s.leaf->Progress(), 0);
    EXPECT_EQ(s.turned, 0);

    s.leaf->SetInteractable(true);
    EXPECT_TRUE(s.hint->ActiveSelf());
    // Grabbed at 1.5, the leaf has its mirror point at -1.5, a path of 3 units: x 0 is half of it
    // and x -1.5 the whole.
    s.game.Press(s.At(1.5f));
    s.game.Frames(1);
    EXPECT_FALSE(s.hint->ActiveSelf()) << "the leaf hides its hint once taken";
    s.game.Move(s.At(0));
    s.game.Frames(1);
    EXPECT_NEAR(s.leaf->Progress(), 0.5f, 1e-3f) << "halfway from the grabbed point to its mirror";
    s.game.Move(s.At(-1.5f));
    s.game.Frames(1);
    EXPECT_NEAR(s.leaf->Progress(), 1, 1e-3f);
    EXPECT_EQ(s.turned, 0) << "nothing is turned while it is held";
    s.game.Release();
    s.game.Frames(2);
    EXPECT_EQ(s.turned, 1);
}

TEST(PageTurn, AReleaseCompletesOrFallsBackByHowFarTheLeafIsOverOnEitherSide) {
    struct Case {
        float direction;
        // The grab is at 1.5 in these units. Letting go at 0.3 has covered 1.2 of 3 units, 40
        // percent, and falls back; at -0.3 it is 60 percent and completes.
        float releaseAt;  // in leaf-side units: positive on the leaf's own side
        bool completes;
    };
    for (const Case c :
         {Case{1, 0.3f, false}, Case{1, -0.3f, true}, Case{-1, 0.3f, false}, Case{-1, -0.3f, true}}) {
        // The spine is off the origin so that a turn measured from world x 0 instead of the spine
        // would show.
        LeafScene s(c.direction, 0.5f);
        s.leaf->SetInteractable(true);
        s.game.Drag(s.At(0.5f + c.direction * 1.5f), s.At(0.5f + c.direction * c.releaseAt), 6);
        const float released = s.leaf->Progress();
        s.game.Seconds(0.5);
        // Compared exactly: half a second after the release the leaf must have settled on 0 or 1,
        // not merely near it.
        EXPECT_EQ(s.leaf->Progress(), c.completes ? 1 : 0)
            << c.direction << " at " << c.releaseAt << " (released at " << released << ")";
        EXPECT_EQ(s.turned, c.completes ? 1 : 0) << c.direction << " at " << c.releaseAt;
        EXPECT_EQ(s.leaf->IsTurned(), c.completes);
    }
}

TEST(PageTurn, ATurnReportsOnceAndTheLeafThenLocks) {
    LeafScene s;
    s.leaf->SetInteractable(true);
    s.game.Drag(s.At(1.5f), s.At(-1.5f), 6);
    s.game.Seconds(0.5);
    ASSERT_EQ(s.turned, 1);
    EXPECT_FALSE(s.leaf->interactable);
    // The lock also switches the collider off, so a turned leaf no longer takes presses.
    EXPECT_FALSE(s.leaf->Owner().GetComponent<BoxCollider2D>()->IsEnabled());
    // Opened again by a designer's call, it stays locked and its hint stays hidden.
    s.leaf->SetInteractable(true);
    EXPECT_FALSE(s.leaf->interactable);
    EXPECT_FALSE(s.hint->ActiveSelf());
    // Tried from both sides, since the leaf now lies on the far side of its spine: neither drag
    // may turn it back or report a second turn.
    s.game.Drag(s.At(-1.5f), s.At(1.5f), 6);
    s.game.Drag(s.At(1.5f), s.At(-1.5f), 6);
    s.game.Seconds(0.5);
    EXPECT_EQ(s.turned, 1);
    EXPECT_EQ(s.leaf->Progress(), 1);
}

TEST(PageTurn, TheBentLeafKeepsItsLengthAndIsFlatAtEitherEnd) {
    // One more point than strips, because each strip lies between two neighbours. The last point
    // is the free edge.
    PageTurn::BentPoint points[PageTurn::kStrips + 1];
    for (const float p : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
        // Lengths are in leaf widths, so the pieces between neighbouring points must add up to 1
        // however far the leaf is bent.
        PageTurn::Bend(p, 0.35f, points);
        float length = 0;
        for (int i = 1; i <= PageTurn::kStrips; ++i)
            length +=
                std::hypot(points[i].across - points[i - 1].across, points[i].depth - points[i - 1].depth);
        EXPECT_NEAR(length, 1, 1e-3f) << "turn " << p;
        if (p == 0) {
            // Flat at the start, the free edge is one width out on the leaf's own side; fully
            // turned it is at -1, the mirror place.
            EXPECT_NEAR(points[PageTurn::kStrips].across, 1, 1e-4f);
        }
        if (p == 1) {
            EXPECT_NEAR(points[PageTurn::kStrips].across, -1, 1e-4f);
        }
        // The ends are left out because a flat leaf neither lifts nor bends.
        if (p > 0 && p < 1) {
            EXPECT_GT(points[PageTurn::kStrips].depth, 0) << "the leaf lifts while it turns, " << p;
            EXPECT_LT(points[PageTurn::kStrips].facing, points[0].facing) << "the free edge leads, " << p;
        }
    }
}

}  // namespace
}  // namespace Engine
