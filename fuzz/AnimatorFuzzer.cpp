// Animator controllers (states, parameters, transitions, clips with tracks and events). Either the
// controller loads or a DataError says why; any other exception escapes and is reported.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"
#include "fuzz/support/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine::AssetDatabase* assets = [] {
        Engine::Log::SetStderrEnabled(false);
        return new Engine::AssetDatabase({Fuzz::FuzzFolder::ShippedAssets()});
    }();
    try {
        Engine::AnimatorController::Load(
            "Animations/Fuzz", "Animations/Fuzz.json", std::string(reinterpret_cast<const char*>(data), size),
            [](Engine::AssetKind kind, const std::string& path) { return assets->Load(kind, path); });
    } catch (const Engine::DataError&) {
    }
    return 0;
}
