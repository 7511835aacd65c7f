#pragma once
// EventsFile: the analytics events and ad-revenue records the stand-ins received, one JSON object a
// line, in "analytics-events.jsonl" of the game's data directory (nothing is written when the game
// keeps no data directory). Thread-safe.
//
// Each record is written as one whole line in one write. A write the disk refuses is dropped (the
// file is cut back to where it was, so no partial line stays) and logged once until writes work
// again. The file is bounded: past kRotateBytes it becomes "analytics-events.jsonl.1" (replacing the
// older one) and a new file starts, so it never takes the space the stored settings need.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform::Sdk {

class EventsFile {
public:
    static constexpr const char* FileName = "analytics-events.jsonl";
    static constexpr uint64_t kRotateBytes = 4 * 1024 * 1024;

    // The file of the current runtime's data directory; empty when there is none.
    static std::filesystem::path Path();
    void Append(const nlohmann::ordered_json& record);
    // Appends to this file (Append's file, or another for tests).
    void AppendTo(const std::filesystem::path& file, const nlohmann::ordered_json& record);
    // The whole lines of an events file: a last line without its end (left by a crash) is ignored.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file);

    // For tests: rotate at this size instead.
    void SetRotateBytes(uint64_t bytes) { rotateBytes_ = bytes; }

private:
    std::mutex mutex_;
    uint64_t rotateBytes_ = kRotateBytes;
    bool failing_ = false;
};

}  // namespace Platform::Sdk
