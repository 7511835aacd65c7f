/*
 * Loops a hand along a polyline by chaining tweens: Pass measures the path, one number tween moves
 * the hand through PathPoint, and its completion resets the hand and calls Pass again. The points
 * are read anew for each pass, so one that moves counts from the next pass on. corners_ and
 * lengths_ share their indexes and are filled together.
 */
#include "game/behaviours/HintManager.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Game {

ENGINE_REGISTER(HintManager)
void HintManager::Describe(Engine::TypeBuilder<HintManager>& t) {
    t.Field("Hand", &HintManager::Hand)
        .Field("points", &HintManager::points)
        .Field("Timer", &HintManager::Timer, "seconds a pass")
        .Field("startpos", &HintManager::startpos);
}

void HintManager::OnStart() {
    // Saves the hand's place before the first pass moves it; PassDone brings the hand back here.
    startpos->SetPosition(Hand->Position());
    corners_.reserve(points.size() + 1);
    lengths_.reserve(points.size() + 1);
    Pass();
}

void HintManager::Pass() {
    corners_.clear();
    lengths_.clear();
    const Engine::Vector3 from = Hand->Position();
    corners_.push_back({from.x, from.y, kHandZ});
    lengths_.push_back(0);
    for (const auto& p : points) {
        const Engine::Vector3 at = p->Position();
        corners_.push_back({at.x, at.y, kHandZ});
        // A running total: segments of 3 and 1 give lengths 0, 3, 4.
        lengths_.push_back(lengths_.back() +
                           Engine::Vector3::Distance(corners_[corners_.size() - 2], corners_.back()));
    }
    // A number tween drives the pass, so a pass allocates nothing; linked, the loop ends with the object.
    Engine::Tween::Float(0, 1, Timer, [this](float progress) { Hand->SetPosition(PathPoint(progress)); })
        .SetLink(*this)
        .OnComplete([this] { PassDone(); });
}

Engine::Vector3 HintManager::PathPoint(float progress) const {
    const float at = Engine::Mathf::Clamp01(progress) * lengths_.back();
    // With lengths 0, 3, 4, progress 0.5 gives 2, which is two thirds along the first segment. The
    // last segment is taken even if rounding leaves the distance just above its end.
    for (size_t i = 1; i < corners_.size(); ++i)
        if (at <= lengths_[i] || i + 1 == corners_.size()) {
            const float segment = lengths_[i] - lengths_[i - 1];
            // Two equal corners make a segment of length 0; using 1 avoids dividing by it.
            const float t = segment > 0 ? (at - lengths_[i - 1]) / segment : 1;
            return Engine::Vector3::Lerp(corners_[i - 1], corners_[i], Engine::Mathf::Clamp01(t));
        }
    // Reached only when there are no points, so the hand stays at its start.
    return corners_.front();
}

void HintManager::PassDone() {
    if (auto* sprite = Hand->Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(true);
    const Engine::Vector3 rest = startpos->Position();
    Hand->SetPosition({rest.x, rest.y, kHandZ});
    Hand->SetLocalScale(0.5f);
    // Comes after the reset, because Pass takes the hand's current position as its first corner.
    Pass();
}

}  // namespace Game
