#pragma once
// Ease: easing curves over t in [0, 1]. Tweens without a named ease use OutQuad.

#include "engine/reflection/EnumInfo.h"

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack,
            InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

// The eased value of t; t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

}  // namespace Engine
