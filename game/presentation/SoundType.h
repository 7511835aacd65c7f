#pragma once
// SoundType: the common sounds of the game.

#include "engine/reflection/EnumInfo.h"

namespace Game {

enum class SoundType : int { Button, Popup, Fail, Win, CoinAdd, CoinCount, TimeOut, Confetti, ToolAppear };
ENGINE_ENUM(SoundType, Button, Popup, Fail, Win, CoinAdd, CoinCount, TimeOut, Confetti, ToolAppear)

}  // namespace Game
