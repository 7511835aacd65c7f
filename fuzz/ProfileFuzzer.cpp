// Simulation profiles: the device members and the outside services' "sdk" member. Either reads the
// file or names what is wrong; nothing else may happen.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/SimulationProfile.h"
#include "engine/log/Log.h"
#include "fuzz/support/FuzzFolder.h"
#include "platform/sdk/core/SimulationSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::FuzzFolder folder;
    Engine::Log::SetStderrEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    folder.Write("Profile.json", text);
    SimulationProfile profile;
    std::string problem;
    if (!profile.Load(folder.Path() / "Profile.json", problem) && problem.empty()) __builtin_trap();
    Platform::Sdk::SimulationSettings sdk;
    problem.clear();
    if (!sdk.Read(text, problem) && problem.empty()) __builtin_trap();
    return 0;
}
