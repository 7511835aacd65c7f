#pragma once
// OverlayInputObserver: sees the presses the overlay surfaces take before the game does (the pointer
// over a panel, a button pressed by its label), so a recorder of plays can replay them.

#include <string_view>

#include "engine/math/Vector2.h"

namespace Platform {

class OverlayInputObserver {
public:
    virtual ~OverlayInputObserver() = default;
    virtual void OnOverlayPointer(bool down, Engine::Vector2 screen) = 0;
    virtual void OnOverlayButton(std::string_view label) = 0;
};

}  // namespace Platform
