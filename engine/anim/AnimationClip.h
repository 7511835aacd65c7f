#pragma once
// AnimationClip: keyframe tracks and events over a fixed duration; clips belong to an AnimatorController
// and are played by an Animator. Times are kept in whole microseconds, the unit of the game clocks, so
// that keys and events placed on the frame grid are reached on exactly that frame.
//
// A track animates one property of one object, named by its path from the animator's object ("" is that
// object itself). Numbers, vectors and colours are interpolated linearly between keys; sprites and the
// active flag are stepped (the last key at or before the time wins). Before the first key a track holds
// the first key's value, after the last key the last one's.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflection/MethodArg.h"

namespace Engine {

class Sprite;

enum class AnimatedProperty : uint8_t {
    LocalPosition,   // Transform local position: [x, y] or [x, y, z]
    LocalPositionX,  // one axis of it
    LocalPositionY,
    LocalRotation,  // Transform local Z rotation in degrees, interpolated without wrapping
    LocalScale,     // [x, y], [x, y, z] or one number for all three axes
    SpriteColor,    // SpriteRenderer colour
    SpriteAlpha,    // the alpha of that colour alone
    Sprite,         // SpriteRenderer sprite, stepped
    Active,         // SceneObject active flag, stepped
};

// The data name of a property ("localPositionX").
const char* AnimatedPropertyName(AnimatedProperty property);
bool IsSteppedProperty(AnimatedProperty property);
bool IsSpriteRendererProperty(AnimatedProperty property);

struct AnimationKey {
    int64_t time = 0;  // microseconds from the clip's start
    // The components the property uses (x, y, z; r, g, b, a; one number; the active flag as 0 or 1).
    float value[4] = {0, 0, 0, 0};
    const Sprite* sprite = nullptr;
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    // Position and scale tracks: the keys give z, so the track writes it; otherwise z is left alone.
    bool writesZ = false;
    // Index into the controller's bindings (one per distinct path).
    uint16_t binding = 0;
    std::vector<AnimationKey> keys;  // in time order, at least one

    // Interpolated components at a time of the clip.
    void Sample(int64_t time, float out[4]) const;
    // The key in force at a time, for stepped properties.
    const AnimationKey& KeyAt(int64_t time) const;
};

struct AnimationEvent {
    int64_t time = 0;
    std::string method;
    MethodArg arg;
    // "animation event <method>", named in the messages of a failing call.
    std::string action;
};

class AnimationClip {
public:
    std::string name;
    int64_t duration = 0;  // microseconds, positive
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order; events at the same time keep the file's order

    float Length() const { return static_cast<float>(static_cast<double>(duration) / 1e6); }
    // The distinct method names its events call, in first-use order (the level checker looks them up).
    std::vector<std::string> EventMethods() const;
};

}  // namespace Engine
