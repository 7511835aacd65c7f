#pragma once
// HeadlessReplayTarget: a replay played into the headless front end: frames of the recorded times, the
// device's events on the headless device.

#include "platform/replay/ReplayTarget.h"

namespace Platform {

class HeadlessFrontEnd;

class HeadlessReplayTarget final : public ReplayTarget {
public:
    explicit HeadlessReplayTarget(HeadlessFrontEnd& game) : game_(game) {}

    Engine::Runtime& GetRuntime() override;
    void Step(double realSeconds) override;
    void Idle(double realSeconds) override;
    void SetOnline(bool online) override;
    void SetFocused(bool focused) override;
    void SetBackground(bool background) override;

private:
    HeadlessFrontEnd& game_;
    bool focused_ = true;
};

}  // namespace Platform
