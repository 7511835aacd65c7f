#pragma once
// SimulationProfile: the outside world a run sees: the device's connection, language and memory, and
// the application's version. Files live in assets/Simulation/ (Default.json when none is named).
//
//   { "online": true, "connection": "wifi", "language": "English", "memoryMegabytes": 4096,
//     "version": "1.0.9" }
//
// The "sdk" member describes the outside SDKs (remote values served, latencies, outcomes, threads); their
// stand-ins read it from the same file. Members this program does not know are reported and ignored,
// so an older build still runs a newer profile.

#include <filesystem>
#include <string>

namespace Platform {
class HeadlessDevice;
}

struct SimulationProfile {
    bool online = true;
    std::string connection = "wifi";  // "wifi" or "mobile" while online
    std::string language = "English";
    int memoryMegabytes = 4096;
    std::string version = "1.0.9";

    // Reads a profile file; false with a message naming the file and member on a bad value.
    bool Load(const std::filesystem::path& file, std::string& problem);
    void ApplyTo(Platform::HeadlessDevice& device) const;
};
