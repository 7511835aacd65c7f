#pragma once
// StoredSettings: the running game's stored key-value settings, as game code reads and writes them.
// Reads see writes at once; Save hands the store to the background writer and returns at once (on disk
// within 100 ms; see engine/settings/Settings.h); the runtime flushes and waits at pause, focus loss
// and quit.

#include <string>
#include <string_view>

namespace Engine {

class StoredSettings {
public:
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetString(std::string_view key, std::string def = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static bool Save();
};

}  // namespace Engine
