#include "engine/settings/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

constexpr std::string_view TempInfix = ".tmp-";

// Set by a test's main thread, read by the settings writer's thread.
std::atomic<FaultPoint> faultPoint = FaultPoint::None;

void StopAt(FaultPoint here) {
    if (faultPoint == here) _exit(AtomicFile::FaultExitCode);
}

std::string ErrnoMessage() {
    return std::error_code(errno, std::generic_category()).message();
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// Makes the rename durable. Some file systems cannot sync a directory (EINVAL); the rename has then
// still happened, so that is not an error.
void SyncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("cannot open directory {} to sync it: {}", dir.string(), ErrnoMessage());
        return;
    }
    if (::fsync(fd) != 0 && errno != EINVAL)
        Log::Warning("cannot sync directory {}: {}", dir.string(), ErrnoMessage());
    ::close(fd);
}

std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path();
    return dir.empty() ? std::filesystem::path(".") : dir;
}

// A temporary file of its own for a write of path, locked for as long as `lock` stays open, so that
// RemoveLeftovers (of this process or another) leaves it alone. -1 when none can be made.
int CreateLockedTemp(const std::filesystem::path& path, std::string& temp, int& lock) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        temp = path.native();
        temp += TempInfix;
        temp += "XXXXXX";
        const int fd = ::mkstemp(temp.data());
        if (fd < 0) return -1;
        // The lock sits on an open file of its own, so that closing fd before the rename keeps it.
        lock = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        const bool locked = lock >= 0 && ::flock(lock, LOCK_EX) == 0;
        struct stat mine {
        }, named{};
        const bool stillNamed = ::fstat(fd, &mine) == 0 && ::stat(temp.c_str(), &named) == 0 &&
                                mine.st_ino == named.st_ino && mine.st_dev == named.st_dev;
        if (locked && stillNamed) return fd;
        // A cleanup removed the file before it was locked (or it cannot be locked): start again.
        if (stillNamed) ::unlink(temp.c_str());
        if (lock >= 0) ::close(lock);
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::string temp;
    int lock = -1;
    int fd = CreateLockedTemp(path, temp, lock);
    if (fd < 0) {
        Log::Error("cannot create a temporary file for {}: {}", path.string(), ErrnoMessage());
        return false;
    }
    struct Unlock {
        int fd;
        ~Unlock() { ::close(fd); }
    } unlock{lock};
    // mkstemp creates the file private to the user; keep the mode the replaced file had.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    auto fail = [&](std::string_view what) {
        Log::Error("cannot write {}: {} failed: {}", path.string(), what, ErrnoMessage());
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(fd, bytes)) return fail("write");
    StopAt(FaultPoint::AfterWrite);
    if (::fsync(fd) != 0) return fail("fsync");
    StopAt(FaultPoint::AfterSync);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    StopAt(FaultPoint::AfterRename);
    SyncDirectory(DirectoryOf(path));
    return true;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& path) {
    std::string prefix = path.filename().native();
    prefix += TempInfix;
    // Collected first: removing entries while the directory is being read may skip some.
    std::vector<std::filesystem::path> leftovers;
    std::error_code ec;
    std::filesystem::directory_iterator it(DirectoryOf(path), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().filename().native().starts_with(prefix)) leftovers.push_back(it->path());
    int removed = 0;
    for (const std::filesystem::path& leftover : leftovers) {
        // A write in progress holds its file's lock: leave that one to its writer.
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        struct Close {
            int fd;
            ~Close() { ::close(fd); }
        } close{fd};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) continue;
        std::error_code removeError;
        if (std::filesystem::remove(leftover, removeError)) {
            Log::Warning("removed {}, left behind by an interrupted save", leftover.string());
            ++removed;
        } else if (removeError) {
            Log::Warning("cannot remove {}: {}", leftover.string(), removeError.message());
        }
    }
    return removed;
}

void AtomicFile::SetFaultPoint(FaultPoint point) {
    faultPoint = point;
}

}  // namespace Engine
