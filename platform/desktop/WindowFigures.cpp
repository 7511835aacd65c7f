/*
 * Measures what the window costs the process: FramePresented counts frames and notes the CPU time
 * at the first, and Report logs the average since then with the memory in use.
 */
#include "platform/desktop/WindowFigures.h"

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/log/Log.h"

namespace Platform {
namespace {

// User and system CPU time of the process, in seconds.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Resident memory now, in MB.
double ResidentMegabytes() {
    // The first two fields of statm are total and resident pages; 25600 resident pages of 4096
    // bytes make 100 MB. If the file cannot be read, the result is 0.
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

void WindowFigures::FramePresented() {
    if (frames_++ == 0) {
        cpuAtFirstFrame_ = CpuSeconds();
        Engine::Log::Info("desktop: first frame shown after {:.1f} ms of CPU", cpuAtFirstFrame_ * 1000);
    }
}

void WindowFigures::Report() const {
    // Start-up and the first frame are left out: 100 ms of CPU since the first of 11 frames gives
    // 10 ms each.
    const double perFrame =
        frames_ > 1 ? (CpuSeconds() - cpuAtFirstFrame_) * 1000 / static_cast<double>(frames_ - 1) : 0;
    Engine::Log::Info(
        "desktop: {} frames shown, {:.2f} ms of CPU per frame after the first, {:.1f} MB resident", frames_,
        perFrame, ResidentMegabytes());
}

}  // namespace Platform
