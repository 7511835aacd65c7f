#pragma once
// ParticleSystem: a small CPU particle effect. It emits particles from a shape around its object (a
// steady rate over time plus bursts at set times of each cycle), moves them under gravity, fades their
// colour and size over their lives and hands them to renderers as a span in world space.
//
// Playback:
//   Play()      starts emission from time 0 (again from 0 when already playing); bursts at time 0 are
//               emitted inside the call. Live particles of an earlier play carry on.
//   Stop()      ends emission; live particles finish their lives.
//   Clear()     removes the live particles.
//   IsEmitting  from Play until a non-looping system's duration has passed, or Stop.
//   IsPlaying   while emitting or while any particle is alive.
// With playOnActivate the system plays each time it becomes active and enabled; becoming inactive or
// disabled stops it and clears its particles.
//
// Time: the simulation advances in the late update on scaled time, in the engine's integer
// microseconds, so a burst at 0.5 s lands on the frame that reaches 0.5 s and a particle with a
// lifetime of 0.3 s dies on the frame its age reaches 0.3 s. An event inside a frame (a rate emission
// or a burst passed by a long frame) emits its particles already aged by the part of the frame after
// it. Random values come from Engine::Random, so a seeded game repeats exactly.
//
// Memory: room for maxParticles is reserved when the system plays; a frame never allocates. A change of
// maxParticles takes effect at the next Play.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class Sprite;

// Where new particles start and which way they go, in the object's frame (up is +Y):
//   Point   at the object, in every direction
//   Circle  anywhere inside `radius`, outwards from the centre
//   Cone    at the object, up to `coneAngle` degrees either side of up
//   Box     anywhere inside `boxSize` (centred on the object), up
enum class ParticleShape : uint8_t { Point, Circle, Cone, Box };
ENGINE_ENUM(ParticleShape, Point, Circle, Cone, Box)

// Local: particles live in the object's frame and follow it. World: once emitted they stay where the
// world puts them.
enum class ParticleSpace : uint8_t { Local, World };
ENGINE_ENUM(ParticleSpace, Local, World)

// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
    ENGINE_RECORD(ParticleBurst)
    static void Describe(TypeBuilder<ParticleBurst>& t);

    float time = 0;
    int count = 10;
};

struct Particle {
    // In the world, for renderers.
    Vector3 position;
    // In the simulation space (the object's frame for Local, the world for World).
    Vector3 spacePosition;
    // Simulation space units per second.
    Vector3 velocity;
    Color color;
    // Side of the drawn square in world units.
    float size = 0;
    float startSize = 0;
    // Degrees about Z in the world, and in the simulation space.
    float rotation = 0;
    float spaceRotation = 0;
    // Seconds.
    float age = 0;
    float lifetime = 0;
    // The exact clock the system ages and expires particles by.
    int64_t ageMicros = 0;
    int64_t lifetimeMicros = 0;

    bool operator==(const Particle&) const = default;
};

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem, Component)
    static void Describe(TypeBuilder<ParticleSystem>& t);

    // Playback.
    float duration = 1;
    bool looping = true;
    bool playOnActivate = true;

    // Each new particle, each value drawn between its min and max.
    float startLifetimeMin = 1;
    float startLifetimeMax = 1;
    float startSpeedMin = 1;
    float startSpeedMax = 1;
    float startSizeMin = 0.2f;
    float startSizeMax = 0.2f;
    float startRotationMin = 0;
    float startRotationMax = 0;

    // Over each particle's life: colour from startColor to endColor, size from its start size to
    // start size x endSizeFactor, both linear.
    Color startColor;
    Color endColor;
    float endSizeFactor = 1;
    // Acceleration along the world Y axis in units/s² (negative falls).
    float gravity = 0;

    // Emission.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float coneAngle = 25;
    Vector2 boxSize{1, 1};
    int maxParticles = 200;
    ParticleSpace simulationSpace = ParticleSpace::Local;

    // Drawing: a null sprite draws plain squares.
    const Sprite* sprite = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;

    void Play();
    void Stop();
    void Clear();
    // Emits `count` particles now, playing or not (while active and enabled), within maxParticles.
    void Emit(int count);
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    // Seconds of emission since Play (it keeps counting across loops).
    float PlaybackTime() const;

    std::span<const Particle> Particles() const { return particles_; }
    size_t ParticleCount() const { return particles_.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    bool Loops() const;
    size_t Capacity() const;
    void Reserve();
    void Advance(int64_t deltaMicros);
    void EmitBursts(int64_t from, int64_t to, int64_t frameEnd, const Affine2D& pose, Vector3 spaceGravity);
    void EmitOverTime(int64_t from, int64_t to, int64_t frameEnd, const Affine2D& pose, Vector3 spaceGravity);
    // Emits `count` particles born `ageMicros` ago, moved on by that age.
    void Spawn(int count, int64_t ageMicros, const Affine2D& pose, Vector3 spaceGravity);
    Vector3 SpaceGravity(const Affine2D& pose) const;
    void RefreshLooks(const Affine2D& pose);

    std::vector<Particle> particles_;
    int64_t elapsedMicros_ = 0;
    // Rate emission owed, in particle-microseconds (one particle is kMicrosPerSecond).
    double rateCredit_ = 0;
    bool emitting_ = false;
};

}  // namespace Engine
