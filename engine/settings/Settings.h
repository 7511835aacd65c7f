#pragma once
// Settings: the game's persistent key-value settings. Each key holds an int, a float or a string and
// keeps that type until it is set with another one. Reads and writes work on memory; Save hands a
// snapshot of the whole store to a background writer (SettingsWriter) and returns at once, so a frame
// that saves never waits for the disk. Flush saves and waits until the file is written.
//
// What a save guarantees:
//   - the file on disk is always a whole, valid file: the old one or a newer snapshot, never a mix
//     (each write goes to a temporary file, which is synced, renamed over settings.json and followed by
//     a sync of the directory);
//   - a save is on disk within 100 ms of the call, unless the process dies in that window (or the disk
//     refuses the write, which is logged; the next Save then hands the changes over again);
//   - saves that come faster than the disk writes are coalesced: the newest snapshot wins;
//   - Flush, and the destruction of the store, return only once every snapshot handed over is written.
//     The runtime flushes when the game is paused, loses focus or quits, so a run ends with its file
//     complete.
// Nothing new is saved at destruction: callers save at their own checkpoints.
//
// The file is a JSON object of key -> {"type": "int"|"float"|"string", "value": ...}, so that a float
// 1.0 stays a float and a string "5" stays a string. Non-finite floats are stored as the strings "nan",
// "inf" and "-inf". Strings are stored as UTF-8; invalid byte sequences are saved as U+FFFD.
//
// At construction a damaged file is moved aside to settings.json.damaged-N and the store starts empty.
// An entry that cannot be read (a value of the wrong type or an unknown shape, written by hand or by
// another version) is never dropped: it is kept as it is and written back unchanged, and the first save
// that rewrites such a file first keeps a copy of it beside it (settings.json.damaged-N) and says so. A
// read of such a key gets the default, with a warning naming the key; setting the key replaces it.
// Main thread only (the writer is its own).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

enum class SettingKind { Int, Float, String };

class SettingsWriter;

class Settings {
public:
    // An in-memory store that never touches the disk; Save always succeeds.
    Settings();
    // The store kept in directory/settings.json. The directory is created if missing.
    explicit Settings(std::filesystem::path directory);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;
    // Waits for the snapshots already handed to the writer.
    ~Settings();

    // The value of the key, or def when the key is missing or holds another type.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string def = "") const;

    // Sets the key, replacing a value of another type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    // True also for a key whose entry cannot be read.
    bool HasKey(std::string_view key) const;
    std::optional<SettingKind> KindOf(std::string_view key) const;
    // All keys with a value, sorted (not those whose entry cannot be read).
    std::vector<std::string> Keys() const;
    // The keys whose entries cannot be read, sorted; they are kept as they were in the file.
    std::vector<std::string> UnreadableKeys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hands the store to the writer if it changed since the last save, and returns at once. False when
    // the last write the writer finished failed: the changes are then handed over again.
    bool Save();
    // Saves and waits until the file is written. False when the write failed; the changes then stay
    // pending for the next Save or Flush.
    bool Flush();
    // Waits until the snapshots already handed over are written, without saving anything new. False
    // when the newest of them failed.
    bool WaitForWrites();
    // True while some change is not on disk: not saved yet, being written, or refused by the disk.
    bool HasUnsavedChanges() const;
    // How many times the file was written (coalesced saves count once).
    int WriteCount() const;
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
    // Copies the file beside itself before its first rewrite, while it holds unreadable entries.
    void KeepCopyOfUnreadable();
    // The default for a key whose entry cannot be read, with a warning the first time.
    void WarnUnreadable(std::string_view key) const;
    std::string Serialize() const;

    std::filesystem::path file_;
    // std::less<> lets lookups take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values_;
    // Entries that cannot be read, as their JSON text in the file.
    std::map<std::string, std::string, std::less<>> unreadable_;
    bool copyBeforeRewrite_ = false;
    mutable std::vector<std::string> warnedUnreadable_;
    bool dirty_ = false;
    // Started at the first save of a store kept on disk.
    std::unique_ptr<SettingsWriter> writer_;
};

}  // namespace Engine
