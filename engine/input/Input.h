#pragma once
// Input: the pointer as game code polls it. There is one pointer (the first touch; the mouse on a
// desktop). Positions are screen pixels with the origin at the bottom-left.

#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"

namespace Engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };
ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static Vector2 PointerPosition() { return position_; }
    // The pointer is down (a touch exists, or the mouse button is held).
    static bool IsPointerDown() { return down_; }
    static bool PointerPressedThisFrame() { return pressedThisFrame_; }
    static bool PointerReleasedThisFrame() { return releasedThisFrame_; }
    static int TouchCount() { return down_ || releasedThisFrame_ ? 1 : 0; }
    static Touch GetTouch(int index) {
        (void)index;
        return {position_, phase_};
    }
    // The pointer's movement this frame as an axis: "Mouse X" (right is positive) and "Mouse Y" (up
    // is positive); any other name reads 0. One unit is a fifth of a pixel of the 720-pixel-wide
    // reference screen, so a swipe across the whole screen is 144 units whatever the real size. The
    // jump to where a new press begins is not movement.
    static float GetAxis(std::string_view name) {
        if (name == "Mouse X") return axisDelta_.x;
        if (name == "Mouse Y") return axisDelta_.y;
        return 0;
    }
    static constexpr float kAxisUnitsPerScreenWidth = 144;

    // Only the first touch exists while this is off; the game switches it off at start.
    static bool MultiTouchEnabled() { return multiTouch_; }
    static void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

private:
    friend class PointerRouter;
    static inline Vector2 position_;
    static inline Vector2 axisDelta_;
    static inline bool down_ = false;
    static inline bool pressedThisFrame_ = false;
    static inline bool releasedThisFrame_ = false;
    static inline TouchPhase phase_ = TouchPhase::Ended;
    static inline bool multiTouch_ = true;
};

}  // namespace Engine
