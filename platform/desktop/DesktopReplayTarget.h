#pragma once
// DesktopReplayTarget: a replay played into the window: each frame runs and is drawn; the device's events
// go through the window's own controls.

#include "platform/replay/ReplayTarget.h"

namespace Platform {

class DesktopFrontEnd;

class DesktopReplayTarget final : public ReplayTarget {
public:
    explicit DesktopReplayTarget(DesktopFrontEnd& window) : window_(window) {}

    Engine::Runtime& GetRuntime() override;
    void Step(double realSeconds) override;
    void Idle(double realSeconds) override;
    void SetOnline(bool online) override;
    void SetFocused(bool focused) override;
    void SetBackground(bool background) override;

private:
    DesktopFrontEnd& window_;
};

}  // namespace Platform
