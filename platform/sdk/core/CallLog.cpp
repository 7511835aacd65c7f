/*
 * Keeps a bounded list of call texts behind one mutex: Add sends each text to the engine log and
 * then stores it, and the readers work on the list under the same lock.
 */
#include "platform/sdk/core/CallLog.h"

#include "engine/log/Log.h"

namespace Platform::Sdk {

void CallLog::Add(std::string call) {
    Engine::Log::Info("{} (stand-in): {}", sdk_, call);
    std::lock_guard lock(mutex_);
    // At 4096 entries the oldest goes first, so Count and Entries see only the latest calls.
    if (entries_.size() >= kLength) entries_.erase(entries_.begin());
    entries_.push_back(std::move(call));
}

bool CallLog::AcceptsAdCall(const std::string& call, std::string_view adUnitId, bool sdkStarted) {
    if (adUnitId.empty()) {
        Add(call + " ignored: empty ad unit id");
        return false;
    }
    if (!sdkStarted) {
        Add(call + " ignored: the SDK is not initialized");
        return false;
    }
    // An accepted call leaves no entry here.
    return true;
}

std::vector<std::string> CallLog::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

size_t CallLog::Count(std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const std::string& e : entries_)
        n += std::string_view(e).starts_with(prefix) ? 1 : 0;
    return n;
}

void CallLog::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Platform::Sdk
