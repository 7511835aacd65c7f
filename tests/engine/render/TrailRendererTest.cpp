/*
 * Plays the "ParticleTrails" scene and moves objects by hand, one step per 0.01 s frame, to check
 * which points a trail keeps. The position is set first and the frame run after it, so the frame
 * sees the new place and can add a point there. The first test compares four trail lengths after
 * the same run, and the second follows one trail through pauses, switched-off emission and
 * deactivation.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// Gives null both for a missing object and for one without the component, so callers assert on the
// result before using it.
TrailRenderer* TrailAt(Testing::TestGame& game, const std::string& path) {
    SceneObject* object = game.Find(path);
    return object ? object->GetComponent<TrailRenderer>() : nullptr;
}

struct TrailLengthCase {
    const char* object;
    float time;
    // A point a frame (0.01 s), each kept while its age is at most `time`.
    size_t points;
};

TEST(TrailRenderer, AMovingObjectKeepsThePointsOfItsLastTimeSeconds) {
    const std::vector<TrailLengthCase> cases = {
        {"Trail10", 0.1f, 11},
        {"Trail20", 0.2f, 21},
        {"Trail25", 0.25f, 26},
        {"Trail50", 0.5f, 51},
    };
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("ParticleTrails"));
    std::vector<TrailRenderer*> trails;
    for (const TrailLengthCase& c : cases) {
        trails.push_back(TrailAt(game, c.object));
        ASSERT_NE(trails.back(), nullptr) << c.object;
        // The expected counts hold only for these durations, so a changed scene fails here and not
        // in the counts below.
        ASSERT_EQ(trails.back()->time, c.time) << c.object;
    }
    constexpr int kFrames = 100;
    for (int frame = 1; frame <= kFrames; ++frame) {
        for (TrailRenderer* trail : trails)
            trail->GetTransform().SetPosition({0.1f * static_cast<float>(frame), 0, 0});
        game.Frames(1);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const TrailLengthCase& c = cases[i];
        const auto& points = trails[i]->Points();
        EXPECT_EQ(points.size(), c.points) << c.object;
        // A failed EXPECT does not end the test, and front() or back() on an empty list would be
        // undefined.
        if (points.size() != c.points) continue;
        EXPECT_EQ(points.back().position, trails[i]->GetTransform().Position())
            << c.object << ": the newest point";
        EXPECT_EQ(points.back().age, 0.0f) << c.object << ": the newest point";
        // With 11 points after 100 frames the oldest comes from frame 100 - 11 + 1 = 90, so it
        // lies at x = 9 and is 0.1 s old.
        const auto firstFrame = static_cast<float>(kFrames - static_cast<int>(c.points) + 1);
        EXPECT_FLOAT_EQ(points.front().position.x, 0.1f * firstFrame) << c.object << ": the oldest point";
        EXPECT_FLOAT_EQ(points.front().age, c.time) << c.object << ": the oldest point";
        for (size_t k = 1; k < points.size(); ++k)
            EXPECT_LT(points[k].age, points[k - 1].age) << c.object << ": points out of order at " << k;
    }
}

TEST(TrailRenderer, AddsPointsOnlyWhileEmittingAndMovingAndClearsOnDisable) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("ParticleTrails"));
    TrailRenderer* trail = TrailAt(game, "Trail20");
    ASSERT_NE(trail, nullptr);
    SceneObject& object = trail->Owner();
    float x = 0;
    // x outlives each call, so every run of moves goes on from where the last one stopped.
    const auto moveFrames = [&](int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            x += step;
            object.GetTransform().SetPosition({x, 0, 0});
            game.Frames(1);
        }
    };

    moveFrames(10, 0.1f);
    EXPECT_EQ(trail->Points().size(), 10u) << "10 frames of moving";
    moveFrames(5, 0);
    EXPECT_EQ(trail->Points().size(), 10u) << "standing still adds no point";
    moveFrames(3, 0.01f);
    EXPECT_EQ(trail->Points().size(), 10u) << "moves shorter than minVertexDistance add no point";

    trail->emitting = false;
    moveFrames(2, 0.1f);
    EXPECT_EQ(trail->Points().size(), 10u) << "not emitting: no new point, none older than 0.2 s yet";
    // The newest point dates from the 10th frame; 5 + 3 + 2 + 10 = 20 frames later it is exactly
    // 0.2 s old and still kept.
    moveFrames(10, 0.1f);
    EXPECT_EQ(trail->Points().size(), 1u) << "not emitting: the newest point is 0.2 s old";
    moveFrames(1, 0.1f);
    EXPECT_EQ(trail->Points().size(), 0u) << "not emitting: every point dropped after 0.2 s";

    trail->emitting = true;
    moveFrames(3, 0.1f);
    EXPECT_EQ(trail->Points().size(), 3u) << "emitting again";
    object.SetActive(false);
    // No frame runs in between, so the points must go during the SetActive call itself.
    EXPECT_EQ(trail->Points().size(), 0u) << "deactivated";
    object.SetActive(true);
    moveFrames(1, 0.1f);
    ASSERT_EQ(trail->Points().size(), 1u) << "activated again: a fresh trail";
    EXPECT_EQ(trail->Points()[0].position, object.GetTransform().Position()) << "activated again";
}

}  // namespace
}  // namespace Engine
