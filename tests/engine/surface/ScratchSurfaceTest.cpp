// The scratch surface under the pointer: strokes follow the pointer while it is held and land on the
// cells under it however the picture is placed, the share events, the input switch and the tool that
// must be held, fill and clear, and restoring.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/surface/EraseProgress.h"
#include "engine/surface/ScratchSurface.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// A 4 x 2 unit picture with a surface of 10 cells a unit and its tracker, seen by a camera.
struct SurfaceScene {
    // Builds the scene in the order the surface needs: camera first, then the picture object with
    // its values set while inactive, then activation, the share listener and one frame. The tests
    // can use the surface and the pointer as soon as this returns.
    explicit SurfaceScene(Vector3 position = {}, float scale = 1, bool flipX = false) {
        picture.pixelSize = {400, 200};
        SceneObject& camera = game.World().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>();
        SceneObject& o = game.World().CreateObject("Dirt");
        // Set up inactive: the mask is laid when the surface is first created, from these values.
        o.SetActive(false);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetLocalScale(scale);
        auto& renderer = o.AddComponent<SpriteRenderer>();
        renderer.sprite = &picture;
        renderer.flipX = flipX;
        surface = &o.AddComponent<ScratchSurface>();
        surface->cellsPerUnit = 10;
        surface->brushRadius = 0.25f;
        progress = &o.AddComponent<EraseProgress>();
        o.SetActive(true);
        // The listener captures this, so a scene has to stay where it was built; copying or moving
        // it would leave the listener writing to the old one.
        progress->OnProgress.Add([this](float share) { shares.push_back(share); });
        game.Frames(1);
    }
    Vector2 Screen(Vector3 world) const { return game.ToScreen(world); }

    // Declared before game so that it is destroyed after it, because the renderer inside the game
    // holds a pointer to this sprite.
    Sprite picture{"Sprites/Dirt"};
    Testing::TestGame game;
    ScratchSurface* surface = nullptr;
    EraseProgress* progress = nullptr;
    std::vector<float> shares;
};

TEST(ScratchSurface, ASwipeOfThePointerErasesAlongItsPathAndRaisesEachNewShare) {
    SurfaceScene s;
    ASSERT_EQ(s.surface->Mask().Width(), 40);
    ASSERT_EQ(s.surface->Mask().Height(), 20);
    s.game.Drag(s.Screen({-3, 0, 0}), s.Screen({3, 0, 0}), 6);
    const ScratchMask& mask = s.surface->Mask();
    // The drag runs along y = 0, the lower edge of row 10, and starts and ends outside the
    // picture, which spans x from -2 to 2. All 40 cells of the row must therefore be hit,
    // including those at both borders.
    for (int x = 0; x < mask.Width(); ++x)
        EXPECT_TRUE(mask.IsErased(x, 10)) << "the middle row, cell " << x;
    EXPECT_FALSE(mask.IsErased(20, 0)) << "the bottom row is out of the brush's reach";
    ASSERT_FALSE(s.shares.empty());
    EXPECT_EQ(s.shares.back(), s.surface->ErasedShare());
    EXPECT_EQ(s.progress->GetProgress(), s.surface->ErasedShare());
    // Strictly rising shares show that no event repeats a value already raised.
    for (size_t i = 1; i < s.shares.size(); ++i)
        EXPECT_GT(s.shares[i], s.shares[i - 1]) << "event " << i;
    const size_t events = s.shares.size();
    s.game.Drag(s.Screen({-3, 0, 0}), s.Screen({3, 0, 0}), 6);
    EXPECT_EQ(s.shares.size(), events) << "the same path again changes nothing and raises nothing";
}

TEST(ScratchSurface, TheBrushLandsOnTheCellsUnderThePointerWhereverThePictureIs) {
    struct Case {
        const char* name;
        Vector3 position;
        float scale;
        bool flipX;
        Vector3 touch;
        int cellX, cellY;
    };
    // The expected cell is the touch in the picture's own units, measured from its lower left
    // corner, times 10. Centred: (1.55 + 2) x 10 = 35.5 gives 35 and (0.55 + 1) x 10 = 15.5 gives
    // 15. Scaled by 2, the touch is halved first; mirrored, column 35 becomes 39 - 35 = 4.
    const std::vector<Case> cases = {
        {"centred", {}, 1, false, {1.55f, 0.55f, 0}, 35, 15},
        {"moved", {-1, 2, 0}, 1, false, {-2.95f, 1.05f, 0}, 0, 0},
        {"scaled up", {}, 2, false, {3.1f, -1.9f, 0}, 35, 0},
        {"mirrored", {}, 1, true, {1.55f, 0.55f, 0}, 4, 15},
    };
    for (const Case& c : cases) {
        SurfaceScene s(c.position, c.scale, c.flipX);
        s.game.Tap(s.Screen(c.touch));
        EXPECT_TRUE(s.surface->Mask().IsErased(c.cellX, c.cellY)) << c.name;
        // The cell opposite through the centre would be the one erased if both axes were turned
        // round.
        EXPECT_FALSE(s.surface->Mask().IsErased(39 - c.cellX, 19 - c.cellY)) << c.name << ": the far corner";
    }
}

TEST(ScratchSurface, WithInputOffThePointerChangesNothing) {
    SurfaceScene s;
    s.surface->SetInputEnabled(false);
    s.game.Drag(s.Screen({-3, 0, 0}), s.Screen({3, 0, 0}), 6);
    EXPECT_EQ(s.surface->ErasedShare(), 0.0f);
    EXPECT_TRUE(s.shares.empty());
    // The same drag must erase once input is back, which shows that the switch stopped the first
    // one and not the path.
    s.surface->SetInputEnabled(true);
    s.game.Drag(s.Screen({-3, 0, 0}), s.Screen({3, 0, 0}), 6);
    EXPECT_GT(s.surface->ErasedShare(), 0.0f);
}

TEST(ScratchSurface, WithAToolOnlyAPressOnTheToolStrokes) {
    SurfaceScene s;
    SceneObject& sponge = s.game.World().CreateObject("Sponge");
    sponge.GetTransform().SetPosition({-3.5f, 0, 0});
    sponge.AddComponent<BoxCollider2D>();
    s.surface->tool = &sponge;
    // This path crosses the picture, so only the press missing the sponge can keep the share at 0.
    s.game.Drag(s.Screen({-3, 1.5f, 0}), s.Screen({3, 0, 0}), 6);
    EXPECT_EQ(s.surface->ErasedShare(), 0.0f) << "a press beside the tool";
    // The press lands on the sponge, left of the picture's edge at x = -2, and the stroke begins
    // to erase once the held pointer reaches the picture.
    s.game.Drag(s.Screen({-3.5f, 0, 0}), s.Screen({3, 0, 0}), 6);
    EXPECT_TRUE(s.surface->Mask().IsErased(20, 10)) << "the tool held across the middle";
}

TEST(ScratchSurface, FillClearAndRestoringStrokes) {
    SurfaceScene s;
    s.surface->Fill();
    s.surface->Fill();
    EXPECT_EQ(s.shares, std::vector<float>{1.0f}) << "a second fill changes nothing";
    s.surface->mode = ScratchMode::Restore;
    s.game.Drag(s.Screen({-3, 0, 0}), s.Screen({3, 0, 0}), 6);
    EXPECT_LT(s.surface->ErasedShare(), 1.0f);
    EXPECT_FALSE(s.surface->Mask().IsErased(20, 10)) << "restored under the path";
    // Cell (20, 0) is centred 0.95 units below the path, beyond the brush radius of 0.25, so
    // restoring must leave it erased.
    EXPECT_TRUE(s.surface->Mask().IsErased(20, 0)) << "still erased away from it";
    s.surface->Clear();
    EXPECT_EQ(s.shares.back(), 0.0f);
    EXPECT_EQ(s.surface->Mask().Recount(), 0u);
}

}  // namespace
}  // namespace Engine
