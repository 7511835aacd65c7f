/*
 * Passes replay commands to a headless game: Step runs a whole frame, while Idle moves only the
 * overlay's toasts and countdowns, leaving the game without a frame.
 */
#include "platform/replay/HeadlessReplayTarget.h"

#include "engine/runtime/Runtime.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/overlay/OverlaySurfaces.h"

namespace Platform {

Engine::Runtime& HeadlessReplayTarget::GetRuntime() {
    return game_.GetRuntime();
}

void HeadlessReplayTarget::Step(double realSeconds) {
    game_.GetRuntime().Step(realSeconds);
}

void HeadlessReplayTarget::Idle(double realSeconds) {
    OverlaySurfaces::Of(game_.GetRuntime()).Advance(realSeconds);
}

void HeadlessReplayTarget::SetOnline(bool online) {
    game_.Device().reachability = online ? Engine::NetworkReachability::ReachableViaLocalArea
                                         : Engine::NetworkReachability::NotReachable;
}

void HeadlessReplayTarget::SetFocused(bool focused) {
    focused_ = focused;
    game_.GetRuntime().SetFocused(focused);
}

void HeadlessReplayTarget::SetBackground(bool background) {
    game_.GetRuntime().SetPaused(background);
    // Background always removes focus; returning restores the last value given to SetFocused, so a
    // game that was unfocused stays so.
    game_.GetRuntime().SetFocused(background ? false : focused_);
}

}  // namespace Platform
