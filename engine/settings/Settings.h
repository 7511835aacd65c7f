#pragma once
// Settings: the game's persistent key-value settings. Each key holds an int, a float or a string and
// keeps that type until it is set with another one. Reads and writes work on memory; Save writes the
// whole store to settings.json in the settings directory, atomically, and only when something changed
// since the last save. Nothing is written at destruction: callers save at their own checkpoints.
//
// The file is a JSON object of key -> {"type": "int"|"float"|"string", "value": ...}, so that a float
// 1.0 stays a float and a string "5" stays a string. Non-finite floats are stored as the strings "nan",
// "inf" and "-inf". Strings are stored as UTF-8; invalid byte sequences are saved as U+FFFD.
//
// At construction a damaged file is moved aside to settings.json.damaged-N and the store starts empty;
// entries of the wrong shape are skipped with a warning. Main thread only.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

enum class SettingKind { Int, Float, String };

class Settings {
public:
    // An in-memory store that never touches the disk; Save always succeeds.
    Settings();
    // The store kept in directory/settings.json. The directory is created if missing.
    explicit Settings(std::filesystem::path directory);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    Settings(Settings&&) = default;
    Settings& operator=(Settings&&) = default;

    // The value of the key, or def when the key is missing or holds another type.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string def = "") const;

    // Sets the key, replacing a value of another type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    std::optional<SettingKind> KindOf(std::string_view key) const;
    // All keys, sorted.
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store if it changed since the last save. False when the write failed; the changes then
    // stay pending for the next Save.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    // How many times Save wrote the file.
    int WriteCount() const { return writeCount_; }
    // The settings file; empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return file_; }

    // "int", "float" or "string", as in the file.
    static std::string_view KindName(SettingKind kind);
    // $XDG_DATA_HOME/cooking-game, else $HOME/.local/share/cooking-game, else ./cooking-game-data.
    static std::filesystem::path DefaultDirectory();

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    void Set(std::string_view key, T value);
    void Load();
    void MoveAside(std::string_view problem);
    std::string Serialize() const;

    std::filesystem::path file_;
    // std::less<> lets lookups take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    int writeCount_ = 0;
};

}  // namespace Engine
