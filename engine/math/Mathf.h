#pragma once
// Mathf: small numeric helpers shared by the engine and the game.

#include <algorithm>
#include <cmath>

namespace Engine::Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

constexpr float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// An angle in degrees brought into [0, 360).
inline float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// The signed shortest turn from a to b in degrees, in [-180, 180).
inline float DeltaAngle(float a, float b) {
    return std::fmod(std::fmod(b - a + 540.0f, 360.0f) + 360.0f, 360.0f) - 180.0f;
}

// The dot product of the rotation quaternions of two angles about Z (in degrees, each taken in
// [0, 360)): 1 for the same rotation, less the more they differ; a full turn apart reads as -1.
inline float ZRotationDot(float aDegrees, float bDegrees) {
    const float half = (NormalizeAngle(aDegrees) - NormalizeAngle(bDegrees)) * 0.5f * Deg2Rad;
    return std::cos(half);
}

// Rounds half to even, the rounding every percentage label of the game uses.
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace Engine::Mathf
