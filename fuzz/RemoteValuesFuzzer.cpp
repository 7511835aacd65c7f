// The remote settings value ("AdsSettings") as the remote configuration serves it. Property: whatever is
// accepted writes itself out and reads back to the same record.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "monetization/RemoteConfig/RemoteConfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Monetization::Runtime::RemoteConfig::RemoteConfiguration;
    RemoteConfiguration record;
    std::vector<std::string> skipped;
    try {
        record.FromJson(std::string_view(reinterpret_cast<const char*>(data), size), &skipped);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const std::string written = record.ToJson();
    RemoteConfiguration again;
    again.FromJson(written);
    if (again.ToJson() != written) __builtin_trap();
    return 0;
}
