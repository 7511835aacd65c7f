#pragma once
// ScratchSurface: a picture (the sprite renderer it covers) under a mask of cells that strokes of the
// pointer erase or restore with a round brush, for rubbing dirt away or painting sauce in. While input
// is accepted and the pointer is held (pressed on `tool`, when one is set), each frame strokes from the
// brush's last position to where the pointer (or the `brush` transform, a tool's tip, when set) is
// now; front ends draw the picture only
// where its cells are whole. ShareChanged raises the erased share (0 nothing erased, 1 all erased)
// every time a stroke, Fill or Clear changes it.
//
// The mask is laid over the picture's rectangle when the surface is created: `cellsPerUnit` cells per
// world unit of the picture's drawn size, at most kMaxCells a side.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/surface/ScratchMask.h"

namespace Engine {

class SceneObject;
class SpriteRenderer;
class Transform;

class ScratchSurface : public Component {
    ENGINE_COMPONENT(ScratchSurface, Component)
    static void Describe(TypeBuilder<ScratchSurface>& t);

    static constexpr int kMaxCells = 2048;

    // The picture the mask covers; the sprite renderer of the surface's own object when left empty.
    Ref<SpriteRenderer> target;
    float cellsPerUnit = 50;
    // In world units.
    float brushRadius = 0.3f;
    ScratchMode mode = ScratchMode::Erase;
    bool inputEnabled = true;
    // The object that must be held for strokes (a sponge, a brush); any press strokes when empty.
    Ref<SceneObject> tool;
    // Where strokes go while the pointer is held, when set (a tool's tip); otherwise the pointer.
    Ref<Transform> brush;

    ScratchSurface() = default;
    ScratchSurface(const ScratchSurface& o);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { stroking_ = false; }

    void SetInputEnabled(bool enabled);
    // Every cell erased (share 1), every cell whole (share 0), at once.
    void Fill();
    void Clear();
    float ErasedShare() const { return mask_.ErasedShare(); }
    const ScratchMask& Mask() const { return mask_; }
    SpriteRenderer* Target() const { return target.Get(); }
    Event<float>& ShareChanged() { return shareChanged_; }

    // A world point in cells of the mask, and the brush radius in cells.
    Vector2 ToCell(Vector3 world) const;
    float RadiusInCells() const;

private:
    bool ToolHeld() const;
    void RaiseIfChanged(size_t erasedBefore);

    ScratchMask mask_;
    Event<float> shareChanged_;
    Vector2 lastCell_;
    bool stroking_ = false;
    // The picture's rectangle in its local space when the mask was laid.
    float left_ = 0, bottom_ = 0, width_ = 1, height_ = 1;
};

}  // namespace Engine
