/*
 * Keeps typed key-value settings in memory and stores them in one JSON file. Loading sorts the
 * entries into two maps that share no key: the values that could be read, and the JSON text of the
 * entries that could not, which Serialize writes back so that a save does not lose them. Setters
 * and deletes change the maps and raise a dirty flag. Save turns a changed store into text and
 * hands it to a writer created on first need, while Flush also waits for the result. Without a
 * file path the store lives in memory and Save creates no writer.
 */
#include "engine/settings/Settings.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/SettingsWriter.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view FileName = "settings.json";

enum class ReadResult { Ok, Missing, Unreadable };

// Missing is kept apart from Unreadable because Load simply starts empty for the first but moves
// the file aside for the second.
ReadResult ReadFile(const fs::path& path, std::string& bytes) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    // Tested before ec, since the status query may also set ec for a path that does not exist.
    if (status.type() == fs::file_type::not_found) return ReadResult::Missing;
    if (ec || !fs::is_regular_file(status)) return ReadResult::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return ReadResult::Unreadable;
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file puts content, not in, into a failed state, so it comes back as Ok with no
    // bytes and Load then rejects it as invalid JSON.
    if (in.bad()) return ReadResult::Unreadable;
    bytes = std::move(content).str();
    return ReadResult::Ok;
}

// The float as a JSON value. Finite floats are written with the fewest digits that read back as the
// same float through a double; for the few floats whose shortest form rounds differently when it goes
// through a double, the exact double of the float is written instead.
json FloatToJson(float value) {
    // JSON has no numbers for NaN and the infinities, so they are stored as strings that
    // FloatFromJson recognises.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // The float nearest 0.1 prints as "0.1" and is stored as 0.1, where its exact double would
    // appear as 0.10000000149011612.
    std::string text = fmt::format("{}", value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return float(shortest) == value ? shortest : double(value);
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    // Whole numbers are accepted as well, so a hand-written 3 reads as 3.0.
    if (!value.is_number()) return std::nullopt;
    // Doubles from here on round to infinity as floats: the largest float plus half its last unit.
    constexpr double overflow = 0x1.ffffffp127;
    double d = value.get<double>();
    // The limit itself is excluded, because a tie there rounds to infinity. A stored 1e39 is
    // therefore refused instead of turning into an infinity that was never saved.
    if (!(std::fabs(d) < overflow)) return std::nullopt;
    return float(d);
}

// The same alternatives as Settings::Value, whose name is private.
using StoredValue = std::variant<int, float, std::string>;

// The value of one {"type": ..., "value": ...} entry, or nullopt with the problem described.
std::optional<StoredValue> EntryValue(const json& entry, std::string& problem) {
    if (!entry.is_object()) {
        problem = "not an object with \"type\" and \"value\"";
        return std::nullopt;
    }
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || !type->is_string() || value == entry.end()) {
        problem = "needs a string \"type\" and a \"value\"";
        return std::nullopt;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    if (typeName == "int") {
        constexpr int min = std::numeric_limits<int>::min(), max = std::numeric_limits<int>::max();
        // The parser keeps non-negative whole numbers as unsigned and negative ones as signed.
        // Each is checked in 64 bits before narrowing: 2147483647 passes, 2147483648 is refused,
        // and 3.0 fails both tests because it was parsed as a floating-point number.
        if (value->is_number_unsigned()) {
            if (auto u = value->get<std::uint64_t>(); u <= std::uint64_t(max)) return int(u);
        } else if (value->is_number_integer()) {
            if (auto i = value->get<std::int64_t>(); i >= min && i <= max) return int(i);
        }
        problem = "the value is not an int";
    } else if (typeName == "float") {
        if (std::optional<float> f = FloatFromJson(*value)) return *f;
        problem = "the value is not a float";
    } else if (typeName == "string") {
        if (value->is_string()) return value->get<std::string>();
        problem = "the value is not a string";
    } else {
        problem = fmt::format("unknown type \"{}\"", typeName);
    }
    return std::nullopt;
}

template <typename T>
bool SameValue(const T& a, const T& b) {
    // Bitwise for floats, so that NaN equals itself and 0 differs from -0.
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else
        return a == b;
}

}  // namespace

// Leaves file_ empty, which Save takes to mean that nothing goes to disk.
Settings::Settings() = default;

Settings::Settings(std::filesystem::path directory) : file_(std::move(directory) / FileName) {
    Load();
}

// Defaulted here, where SettingsWriter is a complete type, as destroying the writer requires.
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;
Settings::~Settings() = default;

int Settings::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        WarnUnreadable(key);
        return def;
    }
    // There is no conversion between kinds: a key holding the float 2.0 gives def here, without a
    // warning. The other getters follow the same rule.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : def;
}

float Settings::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        WarnUnreadable(key);
        return def;
    }
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : def;
}

std::string Settings::GetString(std::string_view key, std::string def) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        WarnUnreadable(key);
        return def;
    }
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : def;
}

template <typename T>
void Settings::Set(std::string_view key, T value) {
    // A new value supersedes the unreadable entry. Its text has to go, because Serialize writes
    // the kept texts after the values and would put the old entry over the new one.
    if (auto kept = unreadable_.find(key); kept != unreadable_.end()) {
        unreadable_.erase(kept);
        dirty_ = true;
    }
    // One search serves both cases: it finds the existing entry or the position used as the hint
    // for inserting.
    auto it = values_.lower_bound(key);
    if (it != values_.end() && it->first == key) {
        const T* old = std::get_if<T>(&it->second);
        // Storing an equal value again leaves dirty_ alone and so causes no write. A change of
        // kind does count: int 1 replaced by float 1.0 makes the store dirty.
        if (old && SameValue(*old, value)) return;
        it->second.template emplace<T>(std::move(value));
    } else {
        values_.emplace_hint(it, std::string(key), Value(std::in_place_type<T>, std::move(value)));
    }
    dirty_ = true;
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Settings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Settings::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

// Also true for an unreadable entry, although the getters return the default for it and KindOf
// returns nothing.
bool Settings::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end() || unreadable_.find(key) != unreadable_.end();
}

std::optional<SettingKind> Settings::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // The alternatives of Value are in the order of SettingKind.
    return SettingKind(it->second.index());
}

std::vector<std::string> Settings::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

std::vector<std::string> Settings::UnreadableKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : unreadable_)
        keys.push_back(key);
    return keys;
}

void Settings::DeleteKey(std::string_view key) {
    if (auto kept = unreadable_.find(key); kept != unreadable_.end()) {
        unreadable_.erase(kept);
        dirty_ = true;
    }
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Settings::DeleteAll() {
    if (values_.empty() && unreadable_.empty()) return;
    values_.clear();
    unreadable_.clear();
    dirty_ = true;
}

// The getters call this for any key without a value, so a key that was never stored must return
// silently. Keys already warned about are remembered, which keeps a getter called every frame from
// logging every frame.
void Settings::WarnUnreadable(std::string_view key) const {
    if (unreadable_.find(key) == unreadable_.end()) return;
    for (const std::string& warned : warnedUnreadable_)
        if (warned == key) return;
    warnedUnreadable_.emplace_back(key);
    Log::Warning("settings: the stored value of \"{}\" cannot be read; the game uses the default", key);
}

// The result speaks for the last finished write, not for the one started here, whose outcome only
// WaitForWrites can tell.
bool Settings::Save() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    // dirty_ is cleared at the hand-over, before the write has succeeded. A failed write must
    // therefore trigger a new one even when no value has changed since.
    const bool failed = writer_ && writer_->LastWriteFailed();
    if (!dirty_ && !failed) return true;
    // Has to come before the hand-over, while the file still holds the content to be copied.
    if (copyBeforeRewrite_) KeepCopyOfUnreadable();
    if (!writer_) writer_ = std::make_unique<SettingsWriter>(file_);
    writer_->Hand(Serialize());
    dirty_ = false;
    return !failed;
}

bool Settings::Flush() {
    // The result is ignored because it may report an old failure that this very call retries; the
    // wait gives the final answer.
    Save();
    return WaitForWrites();
}

bool Settings::WaitForWrites() {
    return !writer_ || writer_->Wait();
}

bool Settings::HasUnsavedChanges() const {
    // A clean dirty_ only means that the text was handed over, so a busy writer or a failed write
    // still counts as unsaved.
    return dirty_ || (writer_ && (writer_->Busy() || writer_->LastWriteFailed()));
}

int Settings::WriteCount() const {
    return writer_ ? writer_->WriteCount() : 0;
}

std::string_view Settings::KindName(SettingKind kind) {
    switch (kind) {
        case SettingKind::Int:
            return "int";
        case SettingKind::Float:
            return "float";
        case SettingKind::String:
            return "string";
    }
    return "?";
}

std::filesystem::path Settings::DefaultDirectory() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset here and for HOME below, and the search moves on to the
    // next candidate.
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "cooking-game";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "cooking-game";
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    return (ec ? fs::path(".") : current) / "cooking-game-data";
}

void Settings::Load() {
    std::error_code ec;
    // A failure is only logged: loading continues, and the game can run on values in memory.
    fs::create_directories(file_.parent_path(), ec);
    if (ec)
        Log::Error("cannot create the settings directory {}: {}", file_.parent_path().string(), ec.message());
    AtomicFile::RemoveLeftovers(file_);

    std::string bytes;
    switch (ReadFile(file_, bytes)) {
        case ReadResult::Missing:
            return;
        case ReadResult::Unreadable:
            MoveAside("cannot be read");
            return;
        case ReadResult::Ok:
            break;
    }
    json doc = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        MoveAside("is not valid JSON");
        return;
    }
    if (!doc.is_object()) {
        MoveAside("is not a JSON object");
        return;
    }
    std::string problem;
    for (const auto& [key, entry] : doc.items()) {
        // Entries are judged one by one, so a damaged one does not cost the player the others.
        if (std::optional<Value> value = EntryValue(entry, problem)) {
            values_.emplace(key, std::move(*value));
        } else {
            unreadable_.emplace(key, entry.dump());
            Log::Warning("settings file {}: the entry \"{}\" cannot be read ({}); it is kept as it is",
                         file_.string(), key, problem);
        }
    }
    // Only notes that a copy is due. It is made by the first Save that writes, so opening and
    // reading a store leaves no copy behind.
    copyBeforeRewrite_ = !unreadable_.empty();
}

void Settings::KeepCopyOfUnreadable() {
    // Cleared before the attempt, so a copy that fails is not tried again at each save.
    copyBeforeRewrite_ = false;
    for (int n = 1;; ++n) {
        fs::path copy = file_;
        copy += fmt::format(".damaged-{}", n);
        std::error_code ec;
        // Looks for the first free number: with .damaged-1 and .damaged-2 present, the copy
        // becomes .damaged-3. The link itself is examined, so a dangling symbolic link also counts
        // as taken.
        if (fs::symlink_status(copy, ec).type() != fs::file_type::not_found) {
            // Only a name known to be taken moves on to the next number. A failed query leaves the
            // loop through the error below, as it could fail for every number.
            if (!ec) continue;
        } else if (fs::copy_file(file_, copy, ec)) {
            Log::Warning(
                "settings file {} holds entries that cannot be read ({} of them); kept a copy of it "
                "as {} before rewriting it (the entries are written back unchanged)",
                file_.string(), unreadable_.size(), copy.string());
            return;
        }
        Log::Error("settings file {}: no copy of it could be kept before rewriting it ({})", file_.string(),
                   ec.message());
        return;
    }
}

// Load calls this before it has stored any entry, so the settings are empty afterwards whether or
// not the rename works.
void Settings::MoveAside(std::string_view problem) {
    for (int n = 1;; ++n) {
        fs::path aside = file_;
        aside += fmt::format(".damaged-{}", n);
        std::error_code ec;
        fs::file_status status = fs::symlink_status(aside, ec);
        if (status.type() != fs::file_type::not_found) {
            if (!ec) continue;
            Log::Error("settings file {} {} and cannot be moved aside ({}); it is replaced at the next save",
                       file_.string(), problem, ec.message());
            return;
        }
        fs::rename(file_, aside, ec);
        if (ec) {
            Log::Error("settings file {} {} and cannot be moved aside ({}); it is replaced at the next save",
                       file_.string(), problem, ec.message());
        } else {
            Log::Error("settings file {} {}; moved it to {} and started with empty settings", file_.string(),
                       problem, aside.string());
        }
        return;
    }
}

// The inverse of Load: the type names written here are the ones EntryValue accepts. The JSON
// object sorts its keys, so equal contents give equal text.
std::string Settings::Serialize() const {
    json doc = json::object();
    for (const auto& [key, value] : values_) {
        json entry = json::object();
        entry["type"] = KindName(SettingKind(value.index()));
        // Floats take their own path because the library would write NaN and the infinities as
        // null, which could not be read back.
        std::visit(
            [&entry](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                    entry["value"] = FloatToJson(v);
                else
                    entry["value"] = v;
            },
            value);
        doc[key] = std::move(entry);
    }
    // Parsed again so that each entry returns as the JSON value it was, not as a quoted string.
    for (const auto& [key, text] : unreadable_)
        doc[key] = json::parse(text, nullptr, false);
    // Game strings may hold bytes that are not valid UTF-8. The replace handler substitutes them,
    // where the default one would throw and stop the save.
    std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace);
    text += '\n';
    return text;
}

}  // namespace Engine
