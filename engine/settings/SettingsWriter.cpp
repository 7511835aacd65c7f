/*
 * Numbers the snapshots and lets one thread chase the newest: Hand raises handed_, Run writes and
 * then sets finished_ to the number it took, and equal counters mean nothing is queued or in
 * flight. The buffer, counters and flags are shared under mutex_, which Run releases during the
 * disk write so that Hand can go on.
 */
#include "engine/settings/SettingsWriter.h"

#include <utility>

#include "engine/settings/AtomicFile.h"

namespace Engine {

SettingsWriter::SettingsWriter(std::filesystem::path file) : file_(std::move(file)) {
    thread_ = std::thread([this] { Run(); });
}

SettingsWriter::~SettingsWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SettingsWriter::Hand(std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(bytes);
        ++handed_;
    }
    wake_.notify_one();
}

bool SettingsWriter::Wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return finished_ == handed_; });
    return !lastFailed_;
}

bool SettingsWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return finished_ != handed_;
}

bool SettingsWriter::LastWriteFailed() const {
    std::lock_guard lock(mutex_);
    return lastFailed_;
}

int SettingsWriter::WriteCount() const {
    std::lock_guard lock(mutex_);
    return writeCount_;
}

void SettingsWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The stop request is honoured only once every handed snapshot is written.
        wake_.wait(lock, [this] { return stopping_ || finished_ != handed_; });
        if (finished_ == handed_) return;
        // Read before unlocking, since Hand may run during the write: if 4 and 5 arrive while 3 is
        // written, finished_ becomes 3 and the next round writes only 5.
        const uint64_t number = handed_;
        std::string bytes = std::move(pending_);
        pending_.clear();
        lock.unlock();
        const bool ok = AtomicFile::Write(file_, bytes);
        lock.lock();
        finished_ = number;
        lastFailed_ = !ok;
        if (ok) ++writeCount_;
        done_.notify_all();
    }
}

}  // namespace Engine
