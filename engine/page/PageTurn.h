#pragma once
// PageTurn: a leaf (a page, a husk leaf) that the pointer turns over about its spine, the vertical line
// through its object's origin. The leaf lies on the side `direction` gives (+1: to the right of the
// spine) and is `width` local units wide (0: up to the far edge of its picture).
//
// While `interactable`, a press on the object's BoxCollider2D takes hold of the leaf: its hint object
// hides, and the turn (`Progress`, 0 flat .. 1 turned over) follows the pointer: it is 1 when the
// pointer reaches the mirror image of the point it took, across the spine. On release the leaf
// completes its turn when it is at least `completeAt` over, otherwise it falls back flat, at
// `settleSpeed` (turns per second). A completed turn raises `OnTurned` exactly once; the leaf then
// locks (not interactable, its collider off).
//
// The curl: each point of the leaf at a share u of its width from the spine bends to the angle
// pi * (Progress + curl * sin(pi * Progress) * u), clamped to a half turn, so the free edge leads and
// the leaf bows while it turns; Bend() lays the bent leaf out along its own length. Front ends draw
// the leaf's picture over that shape, shaded by how far each strip faces away, with a shadow on what
// lies under it; drawn flat while Progress is 0.

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

class SceneObject;
class SpriteRenderer;

class PageTurn : public Component {
    ENGINE_COMPONENT(PageTurn, Component)
    static void Describe(TypeBuilder<PageTurn>& t);

    // Strips a front end draws the curled leaf in.
    static constexpr int kStrips = 16;

    bool interactable = false;
    // Shown by ShowHint (or SetInteractable(true)), hidden when the leaf is taken or turned.
    Ref<SceneObject> hint;
    EventList OnTurned;
    float direction = 1;
    float width = 0;
    float completeAt = 0.5f;
    float settleSpeed = 3;
    float curl = 0.35f;
    // The leaf's picture; the sprite renderer of the leaf's own object when left empty.
    Ref<SpriteRenderer> target;

    // One point of the bent leaf, a share u of its width from the spine: `across` is its distance from
    // the spine in leaf widths (positive on the leaf's own side), `depth` its height above the page
    // (in leaf widths, towards the viewer), `facing` the cosine of its strip's angle (1 flat, -1 turned
    // over: the back shows).
    struct BentPoint {
        float across = 0;
        float depth = 0;
        float facing = 1;
    };
    // The leaf at turn `progress`, sampled at kStrips + 1 points from the spine to the free edge.
    static void Bend(float progress, float curl, BentPoint (&points)[kStrips + 1]);

    void OnCreate() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

    void SetInteractable(bool on);
    void ShowHint();
    void HideHint();

    float Progress() const { return progress_; }
    bool IsTurned() const { return turned_; }
    bool IsHeld() const { return held_; }
    // The leaf's width in local units and its picture.
    float LeafWidth() const;
    SpriteRenderer* Target() const { return target.Get(); }

private:
    // The pointer's distance from the spine in leaf widths, on the leaf's side.
    float PointerAcross() const;
    void Finish();

    float progress_ = 0;
    float grabbed_ = 1;
    bool held_ = false;
    bool settling_ = false;
    bool turned_ = false;
};

}  // namespace Engine
