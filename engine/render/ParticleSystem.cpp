/*
 * Simulates particles on an integer microsecond clock. Play resets the clock, reserves room and
 * fires the time-0 bursts; after that each late update calls Advance, which ages and moves the
 * live particles, emits the new ones for the elapsed interval and refreshes what renderers read.
 * All emission ends in Spawn, which draws the random values and moves a particle on by the age it
 * is born with. Motion is kept in simulation space, and RefreshLooks derives the world position,
 * rotation, colour and size from it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr double kParticleMicros = static_cast<double>(Time::kMicrosPerSecond);

// Floor division, for the cycles before the first one (negative numerators).
int64_t FloorDivParticleTime(int64_t a, int64_t b) {
    // C++ division truncates towards zero, so -300000 / 1000000 gives 0 with a remainder; the
    // correction turns that into -1. Exact quotients stay as they are.
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Leaves out the translation, so directions and accelerations are turned and scaled but not
// shifted.
Vector3 ParticleLinearPart(const Affine2D& m, Vector3 v) {
    return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y, 0};
}

// Moves a particle on by `micros` under constant acceleration.
void IntegrateParticle(Particle& p, int64_t micros, Vector3 acceleration) {
    const float dt = static_cast<float>(micros) / static_cast<float>(Time::kMicrosPerSecond);
    // The position step needs the velocity from the start of the interval, so it must come before
    // the velocity update.
    p.spacePosition += p.velocity * dt + acceleration * (0.5f * dt * dt);
    p.velocity += acceleration * dt;
}

}  // namespace

ENGINE_REGISTER_RECORD(ParticleBurst)
void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& t) {
    t.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

ENGINE_REGISTER(ParticleSystem)
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration, "seconds of one cycle")
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnActivate", &ParticleSystem::playOnActivate)
        .Field("startLifetimeMin", &ParticleSystem::startLifetimeMin, "seconds")
        .Field("startLifetimeMax", &ParticleSystem::startLifetimeMax, "seconds")
        .Field("startSpeedMin", &ParticleSystem::startSpeedMin, "units per second")
        .Field("startSpeedMax", &ParticleSystem::startSpeedMax, "units per second")
        .Field("startSizeMin", &ParticleSystem::startSizeMin, "world units")
        .Field("startSizeMax", &ParticleSystem::startSizeMax, "world units")
        .Field("startRotationMin", &ParticleSystem::startRotationMin, "degrees")
        .Field("startRotationMax", &ParticleSystem::startRotationMax, "degrees")
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSizeFactor", &ParticleSystem::endSizeFactor, "size at the end of life / start size")
        .Field("gravity", &ParticleSystem::gravity, "world Y acceleration, units/s² (negative falls)")
        .Field("rateOverTime", &ParticleSystem::rateOverTime, "particles per second")
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius, "Circle")
        .Field("coneAngle", &ParticleSystem::coneAngle, "Cone: degrees either side of up")
        .Field("boxSize", &ParticleSystem::boxSize, "Box")
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("sortingLayer", &ParticleSystem::sortingLayer)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

bool ParticleSystem::Loops() const {
    // A duration that converts to zero microseconds cannot loop. This also keeps the cycle length
    // that EmitBursts divides by above zero.
    return looping && Time::FromSeconds(duration) > 0;
}

size_t ParticleSystem::Capacity() const {
    // Bounded by the room already reserved, so push_back in Spawn never reallocates. A raised
    // maxParticles waits for the next Reserve, in Play or Emit; a lowered one blocks new particles
    // at once but leaves live ones alone.
    return std::min(static_cast<size_t>(std::max(maxParticles, 0)), particles_.capacity());
}

void ParticleSystem::Reserve() {
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

float ParticleSystem::PlaybackTime() const {
    return static_cast<float>(Time::ToSeconds(elapsedMicros_));
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    // Must come before any Spawn: with no room reserved Capacity is 0 and nothing would be
    // emitted.
    Reserve();
    elapsedMicros_ = 0;
    rateCredit_ = 0;
    emitting_ = true;
    const Affine2D& pose = GetTransform().LocalToWorld();
    const Vector3 spaceGravity = SpaceGravity(pose);
    for (const ParticleBurst& burst : bursts)
        if (Time::FromSeconds(burst.time) == 0) Spawn(burst.count, 0, pose, spaceGravity);
    // A cycle of no length plays its time-0 bursts and nothing more.
    if (Time::FromSeconds(duration) <= 0) emitting_ = false;
    // Gives particles born in this call their world position and colour now, without waiting for
    // the next Advance.
    RefreshLooks(pose);
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    // The emission clock and the emitting flag are not touched. The particles still move
    // afterwards, because Advance runs while any particle is alive.
    Reserve();
    const Affine2D& pose = GetTransform().LocalToWorld();
    Spawn(count, 0, pose, SpaceGravity(pose));
    RefreshLooks(pose);
}

void ParticleSystem::OnEnable() {
    if (playOnActivate) Play();
}

void ParticleSystem::OnDisable() {
    // Stop alone would leave live particles in place, and they would reappear when the component
    // is enabled again.
    Stop();
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    Advance(Time::DeltaMicros());
}

void ParticleSystem::Advance(int64_t deltaMicros) {
    if (!emitting_ && particles_.empty()) return;
    const Affine2D& pose = GetTransform().LocalToWorld();
    const Vector3 spaceGravity = SpaceGravity(pose);

    // Age and move the live particles; the expired ones drop out, the others keep their order.
    size_t keep = 0;
    for (Particle& p : particles_) {
        p.ageMicros += deltaMicros;
        if (p.ageMicros >= p.lifetimeMicros) continue;
        IntegrateParticle(p, deltaMicros, spaceGravity);
        // Compacts in place: the write index never passes the particle being read, so nothing
        // unread is overwritten.
        particles_[keep++] = p;
    }
    particles_.resize(keep);

    // Emission follows the ageing loop because Spawn already moves each new particle up to the end
    // of the frame; the other order would age it twice.
    if (emitting_) {
        const int64_t from = elapsedMicros_;
        const int64_t frameEnd = from + deltaMicros;
        // Emission may end inside the frame, while ages are still measured to the frame's end.
        // With a duration of 1 s, a clock at 990000 and a step of 16000, frameEnd is 1006000 and
        // to is 1000000, so a burst due at 1 s starts 6000 microseconds old.
        int64_t to = frameEnd;
        bool ends = false;
        if (!Loops()) {
            const int64_t end = Time::FromSeconds(duration);
            if (to >= end) {
                to = end;
                ends = true;
            }
        }
        EmitBursts(from, to, frameEnd, pose, spaceGravity);
        EmitOverTime(from, to, frameEnd, pose, spaceGravity);
        elapsedMicros_ = to;
        if (ends) emitting_ = false;
    }
    RefreshLooks(pose);
}

void ParticleSystem::EmitBursts(int64_t from, int64_t to, int64_t frameEnd, const Affine2D& pose,
                                Vector3 spaceGravity) {
    // A burst fires when the emission clock passes its time: (from, to]. Time 0 fires inside Play.
    const bool loops = Loops();
    const int64_t cycle = Time::FromSeconds(duration);
    for (const ParticleBurst& burst : bursts) {
        const int64_t at = Time::FromSeconds(burst.time);
        if (at < 0) continue;
        if (!loops) {
            if (at > from && at <= to) Spawn(burst.count, frameEnd - at, pose, spaceGravity);
            continue;
        }
        // When looping, a burst at or past the cycle length never fires. Without looping, one
        // exactly at the duration still does.
        if (at >= cycle) continue;
        // Every cycle k whose burst k * cycle + at falls in (from, to].
        const int64_t first = FloorDivParticleTime(from - at, cycle) + 1;
        // With a cycle of 1000000 and a burst at 300000, the interval 1290000 to 1310000 gives
        // first = 1 and last = 1, so one burst at 1300000. From 0 to 16000 gives first = 0 and
        // last = -1, so none; truncating division would make last 0 and fire too early.
        const int64_t last = FloorDivParticleTime(to - at, cycle);
        for (int64_t k = first; k <= last; ++k)
            Spawn(burst.count, frameEnd - (k * cycle + at), pose, spaceGravity);
    }
}

void ParticleSystem::EmitOverTime(int64_t from, int64_t to, int64_t frameEnd, const Affine2D& pose,
                                  Vector3 spaceGravity) {
    if (rateOverTime <= 0 || to <= from) return;
    // Whole particle-microseconds: integer rates and clock steps add up without rounding, so a rate of
    // 30 emits exactly 30 particles in a second of frames.
    const double rate = rateOverTime;
    rateCredit_ += rate * static_cast<double>(to - from);
    // At a rate of 30 and steps of 16000, the third step brings the credit to 1440000: one
    // particle is emitted, 440000 stays, and the particle was due 440000 / 30, about 14666
    // microseconds, before the end of the interval.
    while (rateCredit_ >= kParticleMicros) {
        // The credit is spent even when Spawn finds no room, so a full system builds up no backlog
        // to release later.
        rateCredit_ -= kParticleMicros;
        // The credit left over is what accrued since this particle was due.
        const auto sinceDue = static_cast<int64_t>(std::floor(rateCredit_ / rate));
        Spawn(1, (frameEnd - to) + std::min(sinceDue, to - from), pose, spaceGravity);
    }
}

void ParticleSystem::Spawn(int count, int64_t ageMicros, const Affine2D& pose, Vector3 spaceGravity) {
    const size_t capacity = Capacity();
    const bool world = simulationSpace == ParticleSpace::World;
    for (int i = 0; i < count && particles_.size() < capacity; ++i) {
        Particle p;
        // The draws keep this order so that a seed gives the same effect.
        p.lifetime = std::max(Random::Range(startLifetimeMin, startLifetimeMax), 0.0f);
        const float speed = Random::Range(startSpeedMin, startSpeedMax);
        p.startSize = Random::Range(startSizeMin, startSizeMax);
        p.spaceRotation = Random::Range(startRotationMin, startRotationMax);

        Vector3 from;
        Vector3 direction{0, 1, 0};
        // Each case leaves a direction of unit length, so the speed drawn above is the particle's
        // real starting speed.
        switch (shape) {
            case ParticleShape::Point: {
                const float a = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
                direction = {std::cos(a), std::sin(a), 0};
                break;
            }
            case ParticleShape::Circle: {
                const float a = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
                // The square root spreads the starts evenly over the disc.
                const float r = radius * std::sqrt(Random::Value());
                direction = {std::cos(a), std::sin(a), 0};
                from = direction * r;
                break;
            }
            case ParticleShape::Cone: {
                const float a = Random::Range(-coneAngle, coneAngle) * Mathf::Deg2Rad;
                // The angle is measured from +Y: 0 gives straight up, and positive angles lean
                // towards -X.
                direction = {-std::sin(a), std::cos(a), 0};
                break;
            }
            case ParticleShape::Box:
                from = {Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y, 0};
                break;
        }

        if (world) {
            p.spacePosition = pose.TransformPoint(from);
            const Vector3 turned = ParticleLinearPart(pose, direction);
            const float length = turned.Length();
            // Normalising again keeps the object's scale from changing the speed. A scale that
            // flattens the direction to nothing falls back to up.
            direction = length > 0 ? turned / length : Vector3{0, 1, 0};
            p.spaceRotation += pose.RotationZ();
        } else {
            p.spacePosition = from;
        }
        p.velocity = direction * speed;
        p.lifetimeMicros = Time::FromSeconds(p.lifetime);
        p.ageMicros = std::max<int64_t>(ageMicros, 0);
        // A particle that would already have expired is dropped, though its random draws are made
        // and it uses up one of count. A zero lifetime always ends here, so RefreshLooks never
        // divides by zero.
        if (p.ageMicros >= p.lifetimeMicros) continue;
        IntegrateParticle(p, p.ageMicros, spaceGravity);
        particles_.push_back(p);
    }
}

Vector3 ParticleSystem::SpaceGravity(const Affine2D& pose) const {
    const Vector3 worldGravity{0, gravity, 0};
    if (simulationSpace == ParticleSpace::World || gravity == 0) return worldGravity;
    // Local particles are placed through the pose later, so gravity is first taken through its
    // inverse. It then still pulls along world Y when the object is turned.
    return ParticleLinearPart(pose.Inverse(), worldGravity);
}

void ParticleSystem::RefreshLooks(const Affine2D& pose) {
    const bool world = simulationSpace == ParticleSpace::World;
    const float poseRotation = world ? 0.0f : pose.RotationZ();
    for (Particle& p : particles_) {
        // Stays below 1, since expired particles are already gone. At age 250000 of 1000000 t is
        // 0.25, and an endSizeFactor of 0 gives 0.75 of the start size.
        const float t =
            static_cast<float>(static_cast<double>(p.ageMicros) / static_cast<double>(p.lifetimeMicros));
        p.age = static_cast<float>(Time::ToSeconds(p.ageMicros));
        p.color = Color::Lerp(startColor, endColor, t);
        p.size = p.startSize * Mathf::Lerp(1.0f, endSizeFactor, t);
        // Local particles pass through the current pose on every refresh, which makes them follow
        // the object; world particles took the pose once, at birth.
        p.position = world ? p.spacePosition : pose.TransformPoint(p.spacePosition);
        p.rotation = p.spaceRotation + poseRotation;
    }
}

}  // namespace Engine
