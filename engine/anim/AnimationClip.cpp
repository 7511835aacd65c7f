/*
 * Finds the value of a track at a time of its clip. KeyAt and Sample share one binary search for
 * the first key after that time: KeyAt steps back to the key in force, while Sample blends the
 * keys on either side. Times outside the keys get the nearest end key. Both need at least one key,
 * in time order, and neither checks for it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace Engine {

const char* AnimatedPropertyName(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            return "localPosition";
        case AnimatedProperty::LocalPositionX:
            return "localPositionX";
        case AnimatedProperty::LocalPositionY:
            return "localPositionY";
        case AnimatedProperty::LocalRotation:
            return "localRotation";
        case AnimatedProperty::LocalScale:
            return "localScale";
        case AnimatedProperty::SpriteColor:
            return "spriteColor";
        case AnimatedProperty::SpriteAlpha:
            return "spriteAlpha";
        case AnimatedProperty::Sprite:
            return "sprite";
        case AnimatedProperty::Active:
            return "active";
    }
    return "?";
}

bool IsSteppedProperty(AnimatedProperty property) {
    return property == AnimatedProperty::Sprite || property == AnimatedProperty::Active;
}

bool IsSpriteRendererProperty(AnimatedProperty property) {
    return property == AnimatedProperty::SpriteColor || property == AnimatedProperty::SpriteAlpha ||
           property == AnimatedProperty::Sprite;
}

namespace {

// The first key after the time.
std::vector<AnimationKey>::const_iterator AnimKeyAfter(const std::vector<AnimationKey>& keys, int64_t time) {
    // A key exactly at the time counts as already reached, and of several keys at the same time
    // the last one wins.
    return std::upper_bound(keys.begin(), keys.end(), time,
                            [](int64_t t, const AnimationKey& k) { return t < k.time; });
}

}  // namespace

const AnimationKey& AnimationTrack::KeyAt(int64_t time) const {
    auto after = AnimKeyAfter(keys, time);
    return after == keys.begin() ? keys.front() : *(after - 1);
}

void AnimationTrack::Sample(int64_t time, float out[4]) const {
    auto after = AnimKeyAfter(keys, time);
    if (after == keys.begin() || after == keys.end()) {
        const AnimationKey& k = after == keys.begin() ? keys.front() : keys.back();
        std::copy(k.value, k.value + 4, out);
        return;
    }
    const AnimationKey& a = *(after - 1);
    const AnimationKey& b = *after;
    // a.time <= time < b.time, so the span is positive.
    const float f =
        static_cast<float>(static_cast<double>(time - a.time) / static_cast<double>(b.time - a.time));
    // With keys of value 1 at 0 and 3 at 200000, time 50000 gives f = 0.25 and the result 1.5. All
    // four components are blended, whether or not the property uses them.
    for (int i = 0; i < 4; ++i)
        out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
}

// A linear search of the result keeps the order of first use, which a sorted set would lose.
std::vector<std::string> AnimationClip::EventMethods() const {
    std::vector<std::string> out;
    for (const AnimationEvent& e : events)
        if (std::find(out.begin(), out.end(), e.method) == out.end()) out.push_back(e.method);
    return out;
}

}  // namespace Engine
