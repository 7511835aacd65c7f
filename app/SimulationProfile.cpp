/*
 * Reads a JSON description of the simulated device and copies it onto a headless one. Load parses
 * the file, takes the members it knows over the current field values, checks them, and finally
 * names the same file to the simulated SDKs; ApplyTo then sets the device from the fields. Without
 * a Load, ApplyTo hands over the defaults.
 */
#include "app/SimulationProfile.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/data/JsonText.h"
#include "engine/log/Log.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdk/SimulatedSdks.h"

namespace {

// 1024 * 1024 megabytes, or 1048576, is 1 TB; it also fits an int, which the narrowing in Load
// relies on.
constexpr int64_t kMostMegabytes = 1024 * 1024;

}  // namespace

bool SimulationProfile::Load(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file);
    if (!in) {
        problem = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json j;
    try {
        j = Engine::JsonText::Parse(text.str(), file.string());
    } catch (const Engine::DataError& e) {
        problem = e.what();
        return false;
    }
    if (!j.is_object()) {
        problem = file.string() + ": a profile is a JSON object";
        return false;
    }
    try {
        // A member missing from the file leaves its field as it was. Fields are set as they are
        // met, so after a false return some may already hold the file's values. A value of the
        // wrong JSON type throws and ends in the catch below.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k == "online")
                online = it->get<bool>();
            else if (k == "connection")
                connection = it->get<std::string>();
            else if (k == "language")
                language = it->get<std::string>();
            else if (k == "memoryMegabytes") {
                // Whole megabytes, 1 MB to 1 TB, never wrapped or rounded.
                if (!it->is_number_integer() ||
                    (it->is_number_unsigned() && it->get<uint64_t>() > kMostMegabytes) ||
                    it->get<int64_t>() < 1 || it->get<int64_t>() > kMostMegabytes) {
                    // 4096 passes, while 4096.0 is a float and is refused, as are 0 and 1048577.
                    // The unsigned test comes before the signed reads because a value above the
                    // int64_t range would wrap there and could look negative or small.
                    problem = file.string() + ": \"memoryMegabytes\" is a whole number from 1 to " +
                              std::to_string(kMostMegabytes);
                    return false;
                }
                memoryMegabytes = static_cast<int>(it->get<int64_t>());
            } else if (k == "version")
                version = it->get<std::string>();
            else if (k == "sdk")
                continue;  // the outside SDKs' stand-ins read it themselves
            else
                Engine::Log::Info("{}: '{}' is not used by this build", file.string(), k);
        }
    } catch (const nlohmann::json::exception& e) {
        problem = file.string() + ": " + e.what();
        return false;
    }
    // Checked after the loop, so it holds for the final value and also when online is false.
    if (connection != "wifi" && connection != "mobile") {
        problem = file.string() + ": \"connection\" is \"wifi\" or \"mobile\"";
        return false;
    }
    // Reached only once the whole file has passed, so a refused profile is never handed to the
    // SDKs.
    Platform::Sdk::SimulatedSdks::UseProfileFile(file);
    return true;
}

void SimulationProfile::ApplyTo(Platform::HeadlessDevice& device) const {
    using Engine::NetworkReachability;
    // Being offline overrides the connection: online false with "mobile" still gives NotReachable.
    device.reachability = !online ? NetworkReachability::NotReachable
                                  : (connection == "mobile" ? NetworkReachability::ReachableViaCarrierData
                                                            : NetworkReachability::ReachableViaLocalArea);
    device.language = language;
    device.memoryMegabytes = memoryMegabytes;
    device.version = version;
}
