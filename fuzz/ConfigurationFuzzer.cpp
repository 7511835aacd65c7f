// Configuration assets: a record of any registered record type read from JSON through the engine's
// reflection. The first byte chooses the type, the rest is the file. Either the record loads or the
// asset database reports why.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/TypeRegistry.h"
#include "fuzz/support/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::FuzzFolder folder;
    static const std::vector<const Engine::TypeInfo*> records = [] {
        std::vector<const Engine::TypeInfo*> found;
        for (const Engine::TypeInfo* type : Engine::TypeRegistry::All())
            if (type->category == Engine::TypeCategory::Record) found.push_back(type);
        return found;
    }();
    if (size < 1 || records.empty()) return 0;
    Engine::Log::SetStderrEnabled(false);
    const Engine::TypeInfo& type = *records[data[0] % records.size()];
    folder.Write("Configurations/Fuzz.json",
                 std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    Engine::AssetDatabase assets({folder.Path(), Fuzz::FuzzFolder::ShippedAssets()});
    if (!assets.LoadRecord("Configurations/Fuzz", type) && assets.LastError().empty()) __builtin_trap();
    return 0;
}
