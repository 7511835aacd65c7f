// The stored settings file. Property: whatever a file holds that the store reads, it saves and reads
// back to the same keys, kinds and values.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "fuzz/support/FuzzFolder.h"

namespace {

// NaN never equals itself, so a plain == would report a NaN that came back intact as a difference.
// Two NaNs match whatever their bits, and 0 matches -0.
bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::FuzzFolder folder;
    Engine::Log::SetStderrEnabled(false);
    // The folder is static and outlives each input, so a "copy" left by the previous input has to
    // go first; otherwise its old keys could mix with the new ones.
    folder.Clear();
    folder.Write("read/settings.json", std::string_view(reinterpret_cast<const char*>(data), size));
    const Engine::Settings read(folder.Path() / "read");
    {
        // The inner scope ends this store before `again` opens the same folder, so the comparison
        // works from what was saved, not from a store still in use.
        Engine::Settings copy(folder.Path() / "copy");
        for (const std::string& key : read.Keys())
            switch (*read.KindOf(key)) {
                case Engine::SettingKind::Int:
                    copy.SetInt(key, read.GetInt(key));
                    break;
                case Engine::SettingKind::Float:
                    copy.SetFloat(key, read.GetFloat(key));
                    break;
                case Engine::SettingKind::String:
                    copy.SetString(key, read.GetString(key));
                    break;
            }
        if (!copy.Save()) __builtin_trap();
    }
    const Engine::Settings again(folder.Path() / "copy");
    // With the key lists equal, the loop below can walk the keys of `read` alone and still miss no
    // extra key in `again`.
    if (again.Keys() != read.Keys()) __builtin_trap();
    for (const std::string& key : read.Keys()) {
        // Kinds are compared before values, so each getter below asks both stores for the kind
        // they hold.
        if (again.KindOf(key) != read.KindOf(key)) __builtin_trap();
        switch (*read.KindOf(key)) {
            case Engine::SettingKind::Int:
                if (again.GetInt(key) != read.GetInt(key)) __builtin_trap();
                break;
            case Engine::SettingKind::Float:
                if (!SameFloat(again.GetFloat(key), read.GetFloat(key))) __builtin_trap();
                break;
            case Engine::SettingKind::String:
                if (again.GetString(key) != read.GetString(key)) __builtin_trap();
                break;
        }
    }
    return 0;
}
