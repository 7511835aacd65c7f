/*
 * Drives a target through a recorded play and checks the outcome on the way. For each frame, Play
 * first hands out that frame's events in file order, then steps the target once by the current
 * frame time. Digest events give nothing to the game; they take a digest of the running game and
 * compare it with the expected one. The seed, scene, settings and assets in the file are not
 * applied here, so the target must already have been started from them.
 */
#include "platform/replay/ReplayPlayer.h"

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "platform/replay/ReplayDigest.h"
#include "platform/replay/ReplayTarget.h"

namespace Platform {

// The file and the target are held by reference and must outlive the player. The expected digests
// are separate copies, so Expect can replace them without touching the file.
ReplayPlayer::ReplayPlayer(const ReplayFile& file, ReplayTarget& target)
    : file_(file), target_(target), expected_(file.Digests()), expectedEnd_(file.endDigest) {}

// Replaces both sets at once and affects later calls of Play. Frames missing from the map are not
// compared, and an empty endDigest turns off the comparison at the end.
void ReplayPlayer::Expect(std::map<uint64_t, std::string> digests, std::string endDigest) {
    expected_ = std::move(digests);
    expectedEnd_ = std::move(endDigest);
}

ReplayOutcome ReplayPlayer::Play(double untilSeconds, const std::function<void(double)>& afterFrame) {
    ReplayOutcome out;
    Engine::Runtime& runtime = target_.GetRuntime();
    OverlaySurfaces& overlay = OverlaySurfaces::Of(runtime);
    // Holds until the first FrameTime event. After that the latest recorded time stays in force,
    // since the recorder writes one only when the time changes.
    int64_t frameMicros = 16667;
    int64_t played = 0;
    const int64_t until = untilSeconds < 0 ? INT64_MAX : Engine::Time::FromSeconds(untilSeconds);
    size_t next = 0;
    const auto& events = file_.events;
    bool stopped = false;
    for (uint64_t frame = 0; frame < file_.frames && !stopped; ++frame) {
        for (; next < events.size() && events[next].frame == frame; ++next) {
            const ReplayEvent& e = events[next];
            switch (e.kind) {
                case ReplayEvent::Kind::FrameTime:
                    frameMicros = e.micros;
                    break;
                case ReplayEvent::Kind::Down:
                    runtime.PointerDown(e.position);
                    break;
                case ReplayEvent::Kind::Move:
                    runtime.PointerMove(e.position);
                    break;
                case ReplayEvent::Kind::Up:
                    runtime.PointerUp(e.position);
                    break;
                case ReplayEvent::Kind::OverlayDown:
                    overlay.PointerDown(e.position);
                    break;
                case ReplayEvent::Kind::OverlayUp:
                    overlay.PointerUp(e.position);
                    break;
                case ReplayEvent::Kind::OverlayPress:
                    overlay.PressButton(e.label);
                    break;
                case ReplayEvent::Kind::Online:
                    target_.SetOnline(e.flag);
                    break;
                case ReplayEvent::Kind::Focused:
                    target_.SetFocused(e.flag);
                    break;
                case ReplayEvent::Kind::Background:
                    target_.SetBackground(e.flag);
                    break;
                case ReplayEvent::Kind::Idle:
                    target_.Idle(static_cast<double>(e.micros) / 1e6);
                    break;
                case ReplayEvent::Kind::Digest: {
                    const std::string digest = ReplayDigest::Of(runtime).Hash();
                    // The digest is kept even where nothing is expected, so a run can supply the
                    // baseline for another. Only the first mismatch is noted, as later ones
                    // usually follow from it.
                    out.digests[frame] = digest;
                    const auto want = expected_.find(frame);
                    if (!out.divergedAtFrame && want != expected_.end() && want->second != digest) {
                        out.divergedAtFrame = frame;
                        out.divergedAtSecond = static_cast<double>(played) / 1e6;
                    }
                    break;
                }
            }
        }
        // Checked after the frame's events and before its step, so a digest due at this moment is
        // still taken. With a limit of 1 s and frames of 16667 microseconds, 59 frames make 983353
        // and 60 make 1000020, so the play stops after 60 steps.
        if (played >= until) {
            stopped = true;
            break;
        }
        target_.Step(static_cast<double>(frameMicros) / 1e6);
        played += frameMicros;
        ++out.frames;
        if (afterFrame) afterFrame(static_cast<double>(played) / 1e6);
    }
    out.seconds = static_cast<double>(played) / 1e6;
    out.endDigest = ReplayDigest::Of(runtime).ToJson();
    // The expected end belongs to the whole play, so a run stopped early is not measured against
    // it.
    if (!stopped && !expectedEnd_.empty())
        out.endDifference = ReplayDigest::Difference(expectedEnd_, out.endDigest);
    return out;
}

}  // namespace Platform
