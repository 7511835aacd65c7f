#pragma once
// InputObserver: sees what a front end feeds the runtime, in order: each frame's real duration (before
// the frame runs) and each pointer event. A recorder of plays implements it; nothing in the game does.

#include "engine/math/Vector2.h"

namespace Engine {

enum class PointerEventKind : uint8_t { Down, Move, Up };

class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void OnStep(double realSeconds) = 0;
    virtual void OnPointer(PointerEventKind kind, Vector2 screen) = 0;
};

}  // namespace Engine
