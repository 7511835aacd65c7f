#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// The particle system on the scene object at `path`, or null.
ParticleSystem* ParticlesAt(Testing::TestGame& game, const std::string& path) {
    SceneObject* object = game.Find(path);
    return object ? object->GetComponent<ParticleSystem>() : nullptr;
}

struct ParticleCheckpoint {
    int frame;
    size_t count;
    bool playing;
    bool emitting;
};

struct ParticleCountCase {
    const char* object;
    float timeScale;
    std::vector<ParticleCheckpoint> checkpoints;
};

// Frames are 0.01 s; frame 0 is right after the scene load, where the system started playing.
TEST(ParticleSystem, BurstsRatesLifetimesAndTheCapLandOnTheExpectedFrames) {
    const std::vector<ParticleCountCase> cases = {
        // Bursts at 0, 0.5 and 1 s of a one-second cycle; each particle lives 2 s.
        {"Bursts",
         1,
         {{0, 5, true, true},
          {49, 5, true, true},
          {50, 8, true, true},
          {99, 8, true, true},
          {100, 10, true, false},
          {199, 10, true, false},
          {200, 5, true, false},
          {249, 5, true, false},
          {250, 2, true, false},
          {299, 2, true, false},
          {300, 0, false, false}}},
        // A looping 0.25 s cycle with 2 particles at its start and 1 at 0.1 s.
        {"Pulses",
         1,
         {{0, 2, true, true},
          {9, 2, true, true},
          {10, 3, true, true},
          {24, 3, true, true},
          {25, 5, true, true},
          {35, 6, true, true},
          {100, 14, true, true}}},
        // 30 per second: 0.3 of a particle each frame, none lost to rounding.
        {"Rate", 1, {{0, 0, true, true}, {99, 29, true, true}, {100, 30, true, true}, {300, 90, true, true}}},
        // On half-speed time a second of emission takes 200 frames.
        {"Rate", 0.5f, {{100, 15, true, true}, {199, 29, true, true}, {200, 30, true, true}}},
        // 4 particles of 0.3 s from a 0.1 s cycle.
        {"ShortLived",
         1,
         {{0, 4, true, true},
          {9, 4, true, true},
          {10, 4, true, false},
          {29, 4, true, false},
          {30, 0, false, false}}},
        // 10 at most: the burst of 25 and the rate both stop at the cap; when the burst's particles die
        // at 0.5 s the rate (one a frame) refills it.
        {"Capped",
         1,
         {{0, 10, true, true},
          {49, 10, true, true},
          {50, 1, true, true},
          {55, 6, true, true},
          {59, 10, true, true},
          {100, 10, true, true}}},
    };
    for (const ParticleCountCase& c : cases) {
        Testing::TestGame game;
        ASSERT_TRUE(game.Start("ParticleEffects")) << c.object;
        Time::SetTimeScale(c.timeScale);
        ParticleSystem* particles = ParticlesAt(game, c.object);
        ASSERT_NE(particles, nullptr) << c.object;
        // The storage reserved at Play is the one every frame uses.
        const Particle* storage = particles->Particles().data();
        ASSERT_NE(storage, nullptr) << c.object << ": no storage reserved at Play";
        int frame = 0;
        for (const ParticleCheckpoint& at : c.checkpoints) {
            game.Frames(at.frame - frame);
            frame = at.frame;
            const std::string where = std::string(c.object) + " at time scale " +
                                      std::to_string(c.timeScale) + ", frame " + std::to_string(at.frame);
            EXPECT_EQ(particles->ParticleCount(), at.count) << where;
            EXPECT_EQ(particles->IsPlaying(), at.playing) << where;
            EXPECT_EQ(particles->IsEmitting(), at.emitting) << where;
            EXPECT_EQ(particles->Particles().data(), storage) << where << ": the particle storage moved";
            EXPECT_LE(particles->ParticleCount(), static_cast<size_t>(particles->maxParticles)) << where;
        }
    }
}

TEST(ParticleSystem, StopLetsLiveParticlesFinishTheirLives) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("ParticleEffects"));
    ParticleSystem* fountain = ParticlesAt(game, "Fountain");
    ASSERT_NE(fountain, nullptr);
    // 10 a second, each living 0.5 s: after a second the ones born at 0.6 ... 1.0 s are alive.
    game.Frames(100);
    ASSERT_EQ(fountain->ParticleCount(), 5u) << "after a second of emission";

    fountain->Stop();
    EXPECT_FALSE(fountain->IsEmitting()) << "right after Stop";
    EXPECT_TRUE(fountain->IsPlaying()) << "right after Stop, with live particles";
    EXPECT_EQ(fountain->ParticleCount(), 5u) << "Stop keeps the live particles";
    game.Frames(10);
    EXPECT_EQ(fountain->ParticleCount(), 4u) << "0.1 s after Stop: one died, none was born";
    game.Frames(39);
    EXPECT_EQ(fountain->ParticleCount(), 1u) << "0.49 s after Stop: the last one born is alive";
    EXPECT_TRUE(fountain->IsPlaying()) << "0.49 s after Stop";
    game.Frames(1);
    EXPECT_EQ(fountain->ParticleCount(), 0u) << "0.5 s after Stop";
    EXPECT_FALSE(fountain->IsPlaying()) << "once the last particle died";
    game.Frames(50);
    EXPECT_EQ(fountain->ParticleCount(), 0u) << "a stopped system emits nothing";

    fountain->Play();
    EXPECT_TRUE(fountain->IsEmitting()) << "after Play again";
    game.Frames(10);
    EXPECT_EQ(fountain->ParticleCount(), 1u) << "0.1 s after Play again";
}

TEST(ParticleSystem, PlaysOnActivationAndClearsOnDeactivation) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("ParticleEffects"));
    SceneObject* object = game.Find("OnActivate");
    ASSERT_NE(object, nullptr);
    ParticleSystem* particles = object->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->IsPlaying()) << "inactive in the scene file";
    game.Frames(10);
    EXPECT_EQ(particles->ParticleCount(), 0u) << "inactive for 10 frames";

    object->SetActive(true);
    EXPECT_TRUE(particles->IsPlaying()) << "activated";
    EXPECT_EQ(particles->ParticleCount(), 3u) << "the time-0 burst comes with the activation";
    game.Frames(20);
    EXPECT_EQ(particles->ParticleCount(), 3u) << "0.2 s after activation";

    object->SetActive(false);
    EXPECT_EQ(particles->ParticleCount(), 0u) << "deactivated";
    EXPECT_FALSE(particles->IsPlaying()) << "deactivated";
    EXPECT_FALSE(particles->IsEmitting()) << "deactivated";
    game.Frames(10);

    object->SetActive(true);
    EXPECT_EQ(particles->ParticleCount(), 3u) << "activated again: played from the start";
    EXPECT_EQ(particles->PlaybackTime(), 0.0f) << "activated again";
    game.Frames(50);
    EXPECT_FALSE(particles->IsEmitting()) << "0.5 s after activation, the cycle is over";
    EXPECT_TRUE(particles->IsPlaying()) << "0.5 s after activation, the particles live 1 s";

    particles->SetEnabled(false);
    EXPECT_EQ(particles->ParticleCount(), 0u) << "component disabled";
    particles->SetEnabled(true);
    EXPECT_EQ(particles->ParticleCount(), 3u) << "component enabled again";

    // Without playOnActivate nothing plays until asked; Emit works without playing, and a Play keeps
    // the particles already alive.
    ParticleSystem* manual = ParticlesAt(game, "Manual");
    ASSERT_NE(manual, nullptr);
    EXPECT_FALSE(manual->IsPlaying()) << "Manual after the load";
    EXPECT_EQ(manual->ParticleCount(), 0u) << "Manual after the load";
    manual->Emit(2);
    EXPECT_EQ(manual->ParticleCount(), 2u) << "Manual after Emit(2)";
    EXPECT_TRUE(manual->IsPlaying()) << "Manual after Emit(2)";
    EXPECT_FALSE(manual->IsEmitting()) << "Manual after Emit(2)";
    manual->Play();
    EXPECT_EQ(manual->ParticleCount(), 5u) << "Manual after Play: its burst joins the emitted ones";
    EXPECT_TRUE(manual->IsEmitting()) << "Manual after Play";
}

struct ParticleMotionCase {
    const char* object;
    Vector3 atHalfSecond;
    // After the object moved 3 units right and one more frame ran.
    Vector3 afterMove;
    float rotation;
    float size;
    Color color;
};

TEST(ParticleSystem, ParticlesMoveFadeAndFollowTheirSimulationSpace) {
    const Color white = Color::White();
    const std::vector<ParticleMotionCase> cases = {
        // Still, local: shrinks from 0.4 to 0.2 and fades to clear red over its 1 s life.
        {"Fade", {0, 0, 0}, {3, 0, 0}, 0, 0.3f, {1, 0.5f, 0.5f, 0.5f}},
        // Still, world, falling at 2 units/s²: y = 3 - t².
        {"Falling", {2, 2.75f, 0}, {2, 3 - 0.51f * 0.51f, 0}, 0, 0.2f, white},
        // Local and turned 90°: gravity still pulls along the world's -Y, and the particle rides along.
        {"Sinking", {-2, 0.75f, 0}, {1, 1 - 0.51f * 0.51f, 0}, 90, 0.2f, white},
        // 1 unit/s along the object's up, which the 90° turn points to -X; local particles ride along.
        {"Carried", {0.5f, 2, 0}, {3.49f, 2, 0}, 90, 0.2f, white},
        // The same in world space: the particle keeps its own course when the object moves.
        {"LeftBehind", {0.5f, 2, 0}, {0.49f, 2, 0}, 90, 0.2f, white},
    };
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("ParticleMotion"));
    game.Frames(50);
    for (const ParticleMotionCase& c : cases) {
        ParticleSystem* particles = ParticlesAt(game, c.object);
        ASSERT_NE(particles, nullptr) << c.object;
        ASSERT_EQ(particles->ParticleCount(), 1u) << c.object;
        const Particle& p = particles->Particles()[0];
        EXPECT_NEAR(p.position.x, c.atHalfSecond.x, 1e-4f) << c.object << " x at 0.5 s";
        EXPECT_NEAR(p.position.y, c.atHalfSecond.y, 1e-4f) << c.object << " y at 0.5 s";
        EXPECT_NEAR(Mathf::DeltaAngle(p.rotation, c.rotation), 0, 1e-3f) << c.object << " rotation";
        EXPECT_NEAR(p.size, c.size, 1e-5f) << c.object << " size at 0.5 s";
        EXPECT_NEAR(p.color.r, c.color.r, 1e-5f) << c.object << " red at 0.5 s";
        EXPECT_NEAR(p.color.g, c.color.g, 1e-5f) << c.object << " green at 0.5 s";
        EXPECT_NEAR(p.color.b, c.color.b, 1e-5f) << c.object << " blue at 0.5 s";
        EXPECT_NEAR(p.color.a, c.color.a, 1e-5f) << c.object << " alpha at 0.5 s";
        EXPECT_EQ(p.age, 0.5f) << c.object << " age";
        Transform& transform = particles->GetTransform();
        transform.SetPosition(transform.Position() + Vector3{3, 0, 0});
    }
    game.Frames(1);
    for (const ParticleMotionCase& c : cases) {
        const Particle& p = ParticlesAt(game, c.object)->Particles()[0];
        EXPECT_NEAR(p.position.x, c.afterMove.x, 1e-4f) << c.object << " x after the move";
        EXPECT_NEAR(p.position.y, c.afterMove.y, 1e-4f) << c.object << " y after the move";
    }
}

struct ParticleShapeCase {
    const char* object;
    const char* rule;
    // Whether a particle fits the shape; `offset` is its start relative to the object.
    std::function<bool(Vector3 offset, Vector3 velocity)> fits;
};

TEST(ParticleSystem, ShapesPlaceAndAimNewParticles) {
    const auto speedIsOne = [](Vector3 v) { return std::abs(v.Length() - 1) < 1e-4f; };
    const std::vector<ParticleShapeCase> cases = {
        {"PointShape", "at the object, any direction",
         [&](Vector3 o, Vector3 v) { return o.Length() < 1e-5f && speedIsOne(v); }},
        {"CircleShape", "inside the radius, outwards",
         [&](Vector3 o, Vector3 v) {
             const float cross = o.x * v.y - o.y * v.x;
             return o.Length() <= 0.5f + 1e-5f && speedIsOne(v) && std::abs(cross) < 1e-4f &&
                    o.x * v.x + o.y * v.y >= 0;
         }},
        {"ConeShape", "at the object, within 30 degrees of up",
         [&](Vector3 o, Vector3 v) {
             return o.Length() < 1e-5f && speedIsOne(v) && v.y >= std::cos(30 * Mathf::Deg2Rad) - 1e-5f;
         }},
        {"BoxShape", "inside the 2 x 1 box, up",
         [&](Vector3 o, Vector3 v) {
             return std::abs(o.x) <= 1 + 1e-5f && std::abs(o.y) <= 0.5f + 1e-5f && std::abs(v.x) < 1e-6f &&
                    std::abs(v.y - 1) < 1e-6f;
         }},
    };
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("ParticleMotion"));
    for (const ParticleShapeCase& c : cases) {
        ParticleSystem* particles = ParticlesAt(game, c.object);
        ASSERT_NE(particles, nullptr) << c.object;
        ASSERT_EQ(particles->ParticleCount(), 50u) << c.object;
        const Vector3 origin = particles->GetTransform().Position();
        float minX = 1e9f, maxX = -1e9f;
        for (size_t i = 0; i < particles->ParticleCount(); ++i) {
            const Particle& p = particles->Particles()[i];
            EXPECT_TRUE(c.fits(p.position - origin, p.velocity))
                << c.object << " particle " << i << ": not " << c.rule;
            minX = std::min(minX, p.position.x - origin.x + p.velocity.x);
            maxX = std::max(maxX, p.position.x - origin.x + p.velocity.x);
        }
        // Fifty draws spread across the shape rather than repeating one value.
        EXPECT_GT(maxX - minX, 0.5f) << c.object << ": the particles do not spread";
    }
}

std::vector<Particle> SprayAfterAWhile(uint64_t seed) {
    Testing::TestGameOptions options;
    options.seed = seed;
    Testing::TestGame game(options);
    if (!game.Start("ParticleMotion")) return {};
    game.Frames(60);
    const auto particles = ParticlesAt(game, "Spray")->Particles();
    return {particles.begin(), particles.end()};
}

TEST(ParticleSystem, TheSameSeedGivesTheSameEffect) {
    const std::vector<Particle> first = SprayAfterAWhile(7);
    const std::vector<Particle> again = SprayAfterAWhile(7);
    const std::vector<Particle> other = SprayAfterAWhile(8);
    // 0.6 s at 50 a second plus a burst of 10 at 0.25 s.
    ASSERT_EQ(first.size(), 40u) << "seed 7";
    ASSERT_EQ(again.size(), first.size()) << "seed 7 again";
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], again[i]) << "seed 7 twice, particle " << i;
    ASSERT_EQ(other.size(), first.size()) << "seed 8: the lifetimes are all longer than 0.6 s";
    size_t same = 0;
    for (size_t i = 0; i < first.size(); ++i)
        same += first[i].position == other[i].position ? 1 : 0;
    EXPECT_EQ(same, 0u) << "seed 7 and seed 8 placed particles alike";
}

}  // namespace
}  // namespace Engine
