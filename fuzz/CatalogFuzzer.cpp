// Sprite and clip catalogs (sprites.json, clips.json of a folder). The first byte chooses which; every
// name the catalog holds, and one it does not, is then loaded. Either an asset loads or the database
// reports why.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "fuzz/support/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::FuzzFolder folder;
    if (size < 1) return 0;
    Engine::Log::SetStderrEnabled(false);
    const bool sprites = data[0] % 2 == 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    folder.Clear();
    folder.Write(sprites ? "Sprites/F/sprites.json" : "Sounds/F/clips.json", text);
    std::vector<std::string> names = {"Missing"};
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object())
        for (auto it = parsed.begin(); it != parsed.end() && names.size() < 16; ++it)
            names.push_back(it.key());
    Engine::AssetDatabase assets({folder.Path()});
    for (const std::string& name : names) {
        if (sprites)
            assets.LoadSprite("Sprites/F/" + name);
        else
            assets.LoadAudioClip("Sounds/F/" + name);
    }
    return 0;
}
