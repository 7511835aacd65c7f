#pragma once
// CallLog: what a stand-in was asked, in order, one text per call ("logEvent Monetization {...}").
// Thread-safe; tests and the desktop front end read it. Each call also goes to the engine's log, so a
// person sees it.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Sdk {

class CallLog {
public:
    // The latest calls kept (a long session does not grow the log).
    static constexpr size_t kLength = 4096;

    explicit CallLog(std::string sdk) : sdk_(std::move(sdk)) {}
    void Add(std::string call);
    // An ad SDK's guard: a call with an empty ad unit id, or made before the SDK has started, is
    // recorded with why it does nothing and refused (false).
    bool AcceptsAdCall(const std::string& call, std::string_view adUnitId, bool sdkStarted);
    std::vector<std::string> Entries() const;
    // How many entries start with this text.
    size_t Count(std::string_view prefix) const;
    bool Contains(std::string_view prefix) const { return Count(prefix) > 0; }
    void Clear();
    const std::string& Sdk() const { return sdk_; }

private:
    std::string sdk_;
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

}  // namespace Platform::Sdk
