#pragma once
// AtomicFile: replaces a file as a whole, so that a crash or power loss at any moment leaves either the
// complete old file or the complete new one. The bytes go to a temporary file in the same directory,
// which is synced, renamed over the target and followed by a sync of the directory. Temporary files
// left behind by an interrupted write carry the target's name plus ".tmp-" and are removed with
// RemoveLeftovers. A write holds an advisory lock (flock) on its temporary file until it is renamed,
// and RemoveLeftovers skips locked files, so a second store opened on the same directory (another
// process, or a tool) never removes a write in progress; a dead process's locks are gone with it.

#include <filesystem>
#include <string_view>

namespace Engine {

// Where Write stops the process with _exit(77), so a test can kill a child at a known step.
enum class FaultPoint { None, AfterWrite, AfterSync, AfterRename };

class AtomicFile {
public:
    // The exit code of a process stopped at a fault point.
    static constexpr int FaultExitCode = 77;

    // Replaces the file at path with bytes. Returns false (and logs why) when the file could not be
    // replaced; the old file is then untouched.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);

    // Removes the temporary files an interrupted Write of path left behind (never one a live Write is
    // busy with). Returns how many.
    static int RemoveLeftovers(const std::filesystem::path& path);

    // For crash tests only: every later Write ends the process at this step.
    static void SetFaultPoint(FaultPoint point);
};

}  // namespace Engine
