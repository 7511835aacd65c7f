/*
 * Lays a line through the points once, at start, then shifts its texture each frame by the
 * engine's scaled clock. Points that move later do not reshape the line, as only their positions
 * at start are used.
 */
#include "game/behaviours/ScrollArrowMaterial.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

namespace Game {

ENGINE_REGISTER(ScrollArrowMaterial)
void ScrollArrowMaterial::Describe(Engine::TypeBuilder<ScrollArrowMaterial>& t) {
    t.Field("lineRenderer", &ScrollArrowMaterial::lineRenderer)
        .Field("scrollSpeed", &ScrollArrowMaterial::scrollSpeed, "tiles a second")
        .Field("points", &ScrollArrowMaterial::points)
        .Field("islineDraw", &ScrollArrowMaterial::islineDraw);
}

void ScrollArrowMaterial::OnStart() {
    Engine::LineRenderer& line = *lineRenderer;
    line.SetPositionCount(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        line.SetPosition(i, points[i]->Position());
    islineDraw = true;
}

void ScrollArrowMaterial::OnUpdate() {
    if (!islineDraw) return;
    // The texture tiles, so only the offset's fraction matters; keeping it small keeps it precise.
    const double offset =
        -static_cast<double>(scrollSpeed) * Engine::Time::ToSeconds(Engine::Time::ScaledMicros());
    // Subtracting the floor wraps negative offsets into 0..1 as well: at 2 tiles a second, 1.3 s
    // gives -2.6, and -2.6 minus -3 is 0.4. The value is narrowed to float only after wrapping.
    lineRenderer->textureOffset = {static_cast<float>(offset - std::floor(offset)), 0};
}

}  // namespace Game
