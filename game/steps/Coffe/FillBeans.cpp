/*
 * Carries beans between two slots, slot 0 being the bowl and slot 1 the pan. Each drag measures
 * the distance to both, and isBeanPicked keeps the order: it lets the filling happen once and the
 * emptying only after it. Empty then finishes the step as a coroutine.
 */
#include "game/steps/Coffe/FillBeans.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;

ENGINE_REGISTER(FillBeans)
void FillBeans::Describe(Engine::TypeBuilder<FillBeans>& t) {
    t.Field("isBeanPicked", &FillBeans::isBeanPicked)
        .Field("BenasInSpoon", &FillBeans::BenasInSpoon)
        .Field("BenasInBowl", &FillBeans::BenasInBowl)
        .Field("BenasInPan", &FillBeans::BenasInPan)
        .Field("Spoon", &FillBeans::Spoon)
        .Field("BeansBowl", &FillBeans::BeansBowl)
        .Plays(Engine::Gesture::Slots, 1)
        .MeasuresLocally();
}

float FillBeans::LocalDistanceTo(size_t index) const {
    const IPositionHandler& position = _positionHandler();
    const Engine::Vector3 from = Engine::Require(position.DistanceReference()).LocalPosition();
    const Engine::Vector3 to = position.PossiblePositions().at(index)->LocalPosition();
    // The z difference is ignored: from (1, 2) to (4, 6) gives 5, whatever the depths.
    return std::hypot(to.x - from.x, to.y - from.y);
}

void FillBeans::OnDrag() {
    InputsHandler::OnDrag();
    const float reach = _positionHandler().PositionMatchDistance();
    if (LocalDistanceTo(0) < reach && !isBeanPicked) {
        isBeanPicked = true;
        Tween::Fade(*BenasInSpoon, 1, 0.5f);
        Tween::Fade(*BenasInBowl, 0, 0.5f);
    }
    // Not an else: if both slots are within reach, one drag can fill the spoon and empty it.
    if (LocalDistanceTo(1) < reach && isBeanPicked && canDrag) {
        Tween::Fade(*BenasInSpoon, 0, 0.5f);
        Steps::DisableSelf(*this);
        StartSequence(Empty());
    }
}

Engine::Sequence FillBeans::Empty() {
    // Waits for the tween itself; the spoon's fade also takes 0.5 s, so the spoon is empty when it
    // slides out.
    co_await Engine::WaitTween(Tween::Scale(BenasInPan->GetTransform(), 1, 0.5f));
    Steps::SlideOut(*Spoon, 10);
    Steps::SlideOut(*BeansBowl, 10);
    Steps::Report(*this);
}

}  // namespace Game
