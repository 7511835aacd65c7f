#pragma once
// AudioType: the sound channels. Any other value means the Sound channel.

#include "engine/reflection/EnumInfo.h"

namespace Game {

enum class AudioType : int { Sound, Effect, Drag, Loop, EatingDrinking };
ENGINE_ENUM(AudioType, Sound, Effect, Drag, Loop, EatingDrinking)

}  // namespace Game
