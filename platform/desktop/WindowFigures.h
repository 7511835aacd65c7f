#pragma once
// WindowFigures: what the window costs, logged so that a run with --seconds measures it: the moment
// the first frame is shown, with the process's CPU time until then (the wall time from the process's
// start to that line is measured from outside), and at the end the frames shown, the CPU time per
// frame since the first one and the resident memory.

#include <cstdint>

namespace Platform {

class WindowFigures {
public:
    // Called after each frame is presented.
    void FramePresented();
    // Logs the figures of the run so far.
    void Report() const;

private:
    uint64_t frames_ = 0;
    double cpuAtFirstFrame_ = 0;
};

}  // namespace Platform
