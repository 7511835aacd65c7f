/*
 * Defines the event types and finish reasons, each registered with its names so that a value can
 * be turned into the text that is sent.
 */
#pragma once
// The enumerations of the gameplay analytics.

#include "engine/reflection/EnumInfo.h"

namespace Game {

enum class AdjustEventType : int {
    level_started,
    level_finished,
    mode_started,
    mode_finished,
    ad_impression
};
// TrackEvent uses the enum value as an index into these names, so the order must match the enum.
ENGINE_ENUM(AdjustEventType, level_started, level_finished, mode_started, mode_finished, ad_impression)

enum class ModeFinishReason : int { win, time_out, rewarded_skip };
ENGINE_ENUM(ModeFinishReason, win, time_out, rewarded_skip)

enum class LevelFinshedReason : int { Success, Fail, Skip };
ENGINE_ENUM(LevelFinshedReason, Success, Fail, Skip)

}  // namespace Game
