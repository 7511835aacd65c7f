#include "app/SimulationProfile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdk/SimulatedSdks.h"

bool SimulationProfile::Load(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file);
    if (!in) {
        problem = file.string() + ": cannot be read";
        return false;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        problem = file.string() + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    if (!j.is_object()) {
        problem = file.string() + ": a profile is a JSON object";
        return false;
    }
    try {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k == "online")
                online = it->get<bool>();
            else if (k == "connection")
                connection = it->get<std::string>();
            else if (k == "language")
                language = it->get<std::string>();
            else if (k == "memoryMegabytes")
                memoryMegabytes = it->get<int>();
            else if (k == "version")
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
    if (connection != "wifi" && connection != "mobile") {
        problem = file.string() + ": \"connection\" is \"wifi\" or \"mobile\"";
        return false;
    }
    Platform::Sdk::SimulatedSdks::UseProfileFile(file);
    return true;
}

void SimulationProfile::ApplyTo(Platform::HeadlessDevice& device) const {
    using Engine::NetworkReachability;
    device.reachability = !online ? NetworkReachability::NotReachable
                                  : (connection == "mobile" ? NetworkReachability::ReachableViaCarrierData
                                                            : NetworkReachability::ReachableViaLocalArea);
    device.language = language;
    device.memoryMegabytes = memoryMegabytes;
    device.version = version;
}
