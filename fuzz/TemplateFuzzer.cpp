// Scene and template files through the prototype loader. Property: what loads, instantiates into a
// running world (every component created and enabled) and is destroyed again; whatever fails to load
// fails with a DataError (any other exception escapes and is reported).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/DataError.h"
#include "engine/data/PrototypeLoader.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "fuzz/support/FuzzFolder.h"

namespace {

Engine::Runtime& TheRuntime() {
    static Engine::Runtime* runtime = [] {
        Engine::Log::SetStderrEnabled(false);
        Engine::RuntimeOptions options;
        options.assetRoots = {Fuzz::FuzzFolder::ShippedAssets()};
        auto* r = new Engine::Runtime(options);
        r->Start("GamePlay");
        return r;
    }();
    return *runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Runtime& runtime = TheRuntime();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Engine::Prototype> prototype;
    try {
        prototype =
            Engine::PrototypeLoader::Load("Levels/Fuzz", "Levels/Fuzz.json", text, /*singleRoot=*/true,
                                          [&](Engine::AssetKind kind, const std::string& path) {
                                              return runtime.Assets().Load(kind, path);
                                          });
    } catch (const Engine::DataError&) {
        return 0;
    }
    Engine::SceneObject* root = runtime.GetWorld().Instantiate(*prototype);
    if (!root) __builtin_trap();
    runtime.GetWorld().Destroy(*root);
    runtime.GetWorld().ProcessDestroys();
    return 0;
}
