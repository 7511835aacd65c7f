// The scratch surface and its progress tracker.

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/surface/EraseProgress.h"
#include "engine/surface/ScratchSurface.h"

namespace Engine {

ENGINE_REGISTER(ScratchSurface)
void ScratchSurface::Describe(TypeBuilder<ScratchSurface>& t) {
    t.Field("target", &ScratchSurface::target)
        .Field("cellsPerUnit", &ScratchSurface::cellsPerUnit)
        .Field("brushRadius", &ScratchSurface::brushRadius, "world units")
        .Field("mode", &ScratchSurface::mode)
        .Field("inputEnabled", &ScratchSurface::inputEnabled)
        .Field("tool", &ScratchSurface::tool)
        .Field("brush", &ScratchSurface::brush)
        .Method("Fill", &ScratchSurface::Fill)
        .Method("Clear", &ScratchSurface::Clear)
        .Method("SetInputEnabled", &ScratchSurface::SetInputEnabled);
}

// A copy carries the designer's values; the mask is laid anew when the copy is created.
ScratchSurface::ScratchSurface(const ScratchSurface& o)
    : Component(o),
      target(o.target),
      cellsPerUnit(o.cellsPerUnit),
      brushRadius(o.brushRadius),
      mode(o.mode),
      inputEnabled(o.inputEnabled),
      tool(o.tool),
      brush(o.brush) {}

// Fixes the mask's grid and the local rectangle that ToCell and RadiusInCells map through. Later
// changes to the picture's size, pivot or sprite do not move the mask until this runs again.
void ScratchSurface::OnCreate() {
    if (!target) target = Owner().GetComponent<SpriteRenderer>();
    const SpriteRenderer* picture = target.Get();
    Vector2 size{1, 1}, pivot{0.5f, 0.5f};
    if (picture && picture->sprite) {
        // A renderer size with either side non-zero overrides the sprite's own; without a picture
        // or sprite the mask covers a centred 1 x 1 square.
        size = picture->size.x != 0 || picture->size.y != 0 ? picture->size : picture->sprite->WorldSize();
        pivot = picture->sprite->pivot;
    }
    // Kept above zero because the mapping to cells divides by both sides.
    width_ = std::max(std::fabs(size.x), 1e-4f);
    height_ = std::max(std::fabs(size.y), 1e-4f);
    left_ = -pivot.x * width_;
    bottom_ = -pivot.y * height_;
    const float density = std::max(cellsPerUnit, 1e-3f);
    // At 50 cells per unit, a 4 unit side gets 200 cells; a 100 unit side would need 5000 and is
    // held to kMaxCells, so the real density can be lower than cellsPerUnit.
    const auto cells = [&](float extent) {
        return std::clamp(static_cast<int>(std::lround(extent * density)), 1, kMaxCells);
    };
    mask_.Resize(cells(width_), cells(height_));
}

// Goes from world to the picture's local space, then scales by the mask's real size: with width_
// 4, left_ -2 and 200 cells, local x 1 becomes 3 / 4 * 200 = 150. The result may lie outside the
// mask; Stamp clips it.
Vector2 ScratchSurface::ToCell(Vector3 world) const {
    const SpriteRenderer* picture = target.Get();
    Vector3 local = picture ? picture->GetTransform().InverseTransformPoint(world) : world;
    // The mask lies over the picture as drawn: a mirrored picture mirrors its mask too.
    if (picture && picture->flipX) local.x = -local.x;
    if (picture && picture->flipY) local.y = -local.y;
    return {(local.x - left_) / width_ * static_cast<float>(mask_.Width()),
            (local.y - bottom_) / height_ * static_cast<float>(mask_.Height())};
}

// Takes the square root of the determinant as the picture's single scale factor, and 1 when the
// determinant is zero, to avoid dividing by it. With a determinant of 4, radius 0.3 is 0.15 local
// units, or 7.5 cells at 50 cells per unit.
float ScratchSurface::RadiusInCells() const {
    const SpriteRenderer* picture = target.Get();
    const float det = picture ? std::fabs(picture->GetTransform().LocalToWorld().Determinant()) : 1;
    const float worldPerLocal = det > 0 ? std::sqrt(det) : 1;
    return brushRadius / worldPerLocal * static_cast<float>(mask_.Width()) / width_;
}

// The first accepted frame of a press stamps once; later frames stroke on from lastCell_, which is
// replaced only after the stroke has used it.
void ScratchSurface::OnUpdate() {
    // Ending the stroke here makes the next press start with a stamp, not a line drawn from where
    // the last one ended.
    if (!inputEnabled || !Input::IsPointerDown() || !ToolHeld()) {
        stroking_ = false;
        return;
    }
    Vector3 world;
    if (const Transform* tip = brush.Get()) {
        world = tip->Position();
    } else {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vector2 p = Input::PointerPosition();
        world = camera->ScreenToWorldPoint({p.x, p.y, 0});
    }
    const Vector2 cell = ToCell(world);
    const size_t before = mask_.ErasedCount();
    if (stroking_)
        mask_.Stroke(lastCell_, cell, RadiusInCells(), mode);
    else
        mask_.Stamp(cell, RadiusInCells(), mode);
    lastCell_ = cell;
    stroking_ = true;
    RaiseIfChanged(before);
}

// A tool that is set but resolves to no object blocks strokes; only an unset reference lets any
// press through.
bool ScratchSurface::ToolHeld() const {
    if (!tool.IsSet()) return true;
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime && tool.Get() && runtime->Pointer().Pressed() == tool.Get();
}

void ScratchSurface::SetInputEnabled(bool enabled) {
    inputEnabled = enabled;
    // Done at once, so that switching input off and on again between two updates still breaks the
    // stroke.
    if (!enabled) stroking_ = false;
}

// Erases whatever `mode` says, and raises nothing when the mask was fully erased already.
void ScratchSurface::Fill() {
    const size_t before = mask_.ErasedCount();
    mask_.Fill();
    RaiseIfChanged(before);
}

void ScratchSurface::Clear() {
    const size_t before = mask_.ErasedCount();
    mask_.Clear();
    RaiseIfChanged(before);
}

// Comparing counts is enough because each operation moves cells in one direction only, so erased
// and restored cells cannot cancel out.
void ScratchSurface::RaiseIfChanged(size_t erasedBefore) {
    if (mask_.ErasedCount() != erasedBefore) shareChanged_.Raise(mask_.ErasedShare());
}

// ---------------------------------------------------------------------------------------------------

ENGINE_REGISTER(EraseProgress)
void EraseProgress::Describe(TypeBuilder<EraseProgress>& t) {
    t.Field("surface", &EraseProgress::surface);
}

// Reads the surface directly, so it does not depend on an event having been raised; without a
// surface it is 0.
float EraseProgress::GetProgress() const {
    const ScratchSurface* s = surface.Get();
    return s ? s->ErasedShare() : 0.0f;
}

// The fallback surface must be found before subscribing. The handler passes the share on unchanged
// and captures `this`, so it has to be removed before the tracker goes away.
void EraseProgress::OnCreate() {
    if (!surface) surface = Owner().GetComponent<ScratchSurface>();
    if (ScratchSurface* s = surface.Get())
        subscription_ = s->ShareChanged().Add([this](float share) { OnProgress.Raise(share); });
}

// Uses the number kept by OnCreate; a surface that no longer resolves is skipped.
void EraseProgress::OnDestroy() {
    if (ScratchSurface* s = surface.Get()) s->ShareChanged().Remove(subscription_);
}

}  // namespace Engine
