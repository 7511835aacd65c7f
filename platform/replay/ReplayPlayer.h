#pragma once
// ReplayPlayer: plays a recorded play back into a running game through the same input path (the
// runtime's pointer, the overlay surfaces, the device's events), frame by frame with the recorded frame
// times, and compares the outcome's digest with the recorded one every second. The first second where
// they differ is kept, with what differs at the end.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/replay/ReplayFile.h"

namespace Platform {

class ReplayTarget;

struct ReplayOutcome {
    uint64_t frames = 0;
    double seconds = 0;     // of play (the frames' times)
    std::string endDigest;  // this run's, as JSON
    // The first frame at which a digest differed from the expected ones (none: they all matched).
    std::optional<uint64_t> divergedAtFrame;
    double divergedAtSecond = 0;
    // What differs in the end digest ("" when it matches).
    std::string endDifference;
    // The digests this run kept, by frame (for a new baseline).
    std::map<uint64_t, std::string> digests;

    bool Matches() const { return !divergedAtFrame && endDifference.empty(); }
};

class ReplayPlayer {
public:
    // `expected` are the digests to compare with (the recording's own, or another run's).
    ReplayPlayer(const ReplayFile& file, ReplayTarget& target);

    // Plays up to `untilSeconds` of play (negative: all of it). `afterFrame` runs after each frame with
    // the seconds played (a screenshot at a moment, a window's pacing).
    ReplayOutcome Play(double untilSeconds = -1, const std::function<void(double)>& afterFrame = {});
    // Compares the digests with these instead of the file's own.
    void Expect(std::map<uint64_t, std::string> digests, std::string endDigest);

private:
    const ReplayFile& file_;
    ReplayTarget& target_;
    std::map<uint64_t, std::string> expected_;
    std::string expectedEnd_;
};

}  // namespace Platform
