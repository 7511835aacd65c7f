#pragma once
// EventsFile: the analytics events and ad-revenue records the stand-ins received, one JSON object a
// line, in "analytics-events.jsonl" of the game's data directory (nothing is written when the game
// keeps no data directory). Thread-safe.

#include <filesystem>
#include <mutex>

#include <nlohmann/json_fwd.hpp>

namespace Platform::Sdk {

class EventsFile {
public:
    static constexpr const char* FileName = "analytics-events.jsonl";

    // The file of the current runtime's data directory; empty when there is none.
    static std::filesystem::path Path();
    void Append(const nlohmann::ordered_json& record);

private:
    std::mutex mutex_;
};

}  // namespace Platform::Sdk
