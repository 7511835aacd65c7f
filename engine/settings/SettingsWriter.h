#pragma once
// SettingsWriter: a background thread that writes snapshots of a settings file, so that saving never
// blocks a frame on the disk. The caller hands over the whole file's bytes; the thread starts writing
// at once (AtomicFile: temporary file, sync, rename, directory sync). A snapshot handed over while an
// older one waits replaces it, so a burst of saves costs at most one write after the one in flight,
// and the file on disk is always the newest snapshot written whole.
//
// Any thread may call any method; Settings calls it from the main thread. Wait blocks until every
// snapshot handed over so far has been written (or has failed). Destruction waits the same way, then
// ends the thread: a snapshot that was handed over is never dropped while the process lives.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

class SettingsWriter {
public:
    explicit SettingsWriter(std::filesystem::path file);
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Queues the file's new bytes and returns at once.
    void Hand(std::string bytes);
    // Blocks until everything handed over is written or has failed. True when the newest write
    // succeeded (or nothing was ever handed over).
    bool Wait();
    // True while a handed snapshot is not yet on disk (queued or being written).
    bool Busy() const;
    // True when the last finished write failed and no later one succeeded.
    bool LastWriteFailed() const;
    // How many times the file was written.
    int WriteCount() const;

private:
    void Run();

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // to the thread: a snapshot or the stop request arrived
    std::condition_variable done_;  // to waiters: a write ended
    std::string pending_;
    uint64_t handed_ = 0;    // snapshots handed over so far; the newest is number handed_
    uint64_t finished_ = 0;  // the number of the newest snapshot whose write has ended
    bool lastFailed_ = false;
    bool stopping_ = false;
    int writeCount_ = 0;
    std::thread thread_;
};

}  // namespace Engine
