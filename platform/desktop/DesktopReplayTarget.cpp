/*
 * Forwards each call straight to the window held by reference, which keeps all the state and so
 * must outlive this object; Idle moves only overlay time on, with no engine frame run.
 */
#include "platform/desktop/DesktopReplayTarget.h"

#include "platform/desktop/DesktopFrontEnd.h"

namespace Platform {

Engine::Runtime& DesktopReplayTarget::GetRuntime() {
    return window_.GetRuntime();
}

void DesktopReplayTarget::Step(double realSeconds) {
    window_.ReplayFrame(realSeconds);
}

void DesktopReplayTarget::Idle(double realSeconds) {
    window_.AdvanceOverlays(realSeconds);
}

void DesktopReplayTarget::SetOnline(bool online) {
    window_.SetOnline(online);
}

void DesktopReplayTarget::SetFocused(bool focused) {
    window_.SetFocused(focused);
}

void DesktopReplayTarget::SetBackground(bool background) {
    window_.SetBackground(background);
}

}  // namespace Platform
