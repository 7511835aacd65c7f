/*
 * Lists, reads, changes and deletes stored settings from command-line words. The entry point
 * checks the number of words and picks the handler, except that set parses its own words because
 * flags may stand between them. Handlers that change something go through one save step, so a
 * change that cannot be written gets its own exit code. Results and messages go to separate
 * streams, which keeps the output usable in scripts.
 */
#include "app/PrefsCommand.h"

#include <charconv>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "engine/settings/Settings.h"

namespace {

using Engine::SettingKind;
using Engine::Settings;

constexpr std::string_view Usage =
    "usage: cooking-game prefs list\n"
    "       cooking-game prefs get KEY\n"
    "       cooking-game prefs set KEY VALUE [--int|--float|--string]\n"
    "       cooking-game prefs delete KEY\n";

int UsageError(std::ostream& err, std::string_view message) {
    fmt::print(err, "prefs: {}\n{}", message, Usage);
    return PrefsUsageError;
}

// The caller passes the kind the key really has, so the matching getter is used. Floats print in
// fmt's shortest form that reads back to the same value, so 0.1f shows as 0.1. The string case
// leaves the switch for the final return.
std::string ValueText(const Settings& settings, const std::string& key, SettingKind kind) {
    switch (kind) {
        case SettingKind::Int:
            return fmt::format("{}", settings.GetInt(key));
        case SettingKind::Float:
            return fmt::format("{}", settings.GetFloat(key));
        case SettingKind::String:
            break;
    }
    return settings.GetString(key);
}

// The backslash is escaped too, or a real tab and the two characters \t would look alike in the
// list: the tab becomes \t, the two characters become \\t.
std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                line += "\\\\";
                break;
            case '\t':
                line += "\\t";
                break;
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            default:
                line += c;
        }
    }
    return line;
}

// The whole of text as a number of type T, or nullopt.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and skips no leading spaces or plus sign, so " 5" and "+5" are
    // refused.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // All the text must be used: "12abc" stops at the a, so ptr is not end. A number too large for
    // T sets ec and is refused as well.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

int Save(Settings& settings, std::ostream& err) {
    if (settings.Flush()) return PrefsOk;
    fmt::print(err, "prefs: cannot save the settings to {}\n", settings.FilePath().string());
    return PrefsSaveFailed;
}

int List(const Settings& settings, std::ostream& out) {
    for (const std::string& key : settings.Keys()) {
        // The key comes from Keys(), so a kind is expected here; the optional is dereferenced
        // without a check.
        SettingKind kind = *settings.KindOf(key);
        fmt::print(out, "{}\t{}\t{}\n", OneLine(key), Settings::KindName(kind),
                   OneLine(ValueText(settings, key, kind)));
    }
    return PrefsOk;
}

int Get(const Settings& settings, const std::string& key, std::ostream& out, std::ostream& err) {
    std::optional<SettingKind> kind = settings.KindOf(key);
    if (!kind) {
        fmt::print(err, "prefs: no key \"{}\"\n", key);
        return PrefsKeyNotFound;
    }
    fmt::print(out, "{}\n", ValueText(settings, key, *kind));
    return PrefsOk;
}

int Set(Settings& settings, const std::vector<std::string>& args, std::ostream& err) {
    std::vector<std::string_view> operands;
    std::optional<SettingKind> flag;
    bool optionsEnded = false;
    // Starts at 1 because args[0] is the word "set" itself.
    for (size_t i = 1; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Only a double dash marks an option, so -5 is taken as a value without any "--" before
        // it.
        if (optionsEnded || !arg.starts_with("--")) {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<SettingKind> kind;
        if (arg == "--int") kind = SettingKind::Int;
        if (arg == "--float") kind = SettingKind::Float;
        if (arg == "--string") kind = SettingKind::String;
        if (!kind)
            return UsageError(
                err, fmt::format("unknown option {}; the options are --int, --float, --string", arg));
        // Repeating the same flag is accepted; two different ones are refused.
        if (flag && flag != kind) return UsageError(err, "give only one of --int, --float, --string");
        flag = kind;
    }
    // Counted after the loop, since flags may come before, between or after the two operands.
    if (operands.size() != 2) return UsageError(err, "set needs a KEY and a VALUE");
    std::string key(operands[0]);
    std::string_view text = operands[1];

    // The flag wins over the stored kind, which is how an existing key changes type. With neither,
    // the type is unknown and nothing is stored.
    std::optional<SettingKind> kind = flag ? flag : settings.KindOf(key);
    if (!kind)
        return UsageError(
            err, fmt::format("\"{}\" is a new key: give its type with --int, --float or --string", key));
    switch (*kind) {
        case SettingKind::Int:
            // Parsed before anything is set, so a bad value returns with the settings untouched.
            // For example, "1e3" is no int, as parsing stops at the e, but it is a float of 1000.
            if (std::optional<int> value = ParseNumber<int>(text)) {
                settings.SetInt(key, *value);
                break;
            }
            return UsageError(err, fmt::format("\"{}\" is not an int (key \"{}\" holds an int)", text, key));
        case SettingKind::Float:
            if (std::optional<float> value = ParseNumber<float>(text)) {
                settings.SetFloat(key, *value);
                break;
            }
            return UsageError(err,
                              fmt::format("\"{}\" is not a float (key \"{}\" holds a float)", text, key));
        case SettingKind::String:
            settings.SetString(key, std::string(text));
            break;
    }
    return Save(settings, err);
}

int Delete(Settings& settings, const std::string& key, std::ostream& err) {
    // Tested before deleting, so a missing key gets its own exit code and causes no save.
    if (!settings.HasKey(key)) {
        fmt::print(err, "prefs: no key \"{}\"\n", key);
        return PrefsKeyNotFound;
    }
    settings.DeleteKey(key);
    return Save(settings, err);
}

}  // namespace

int RunPrefsCommand(Engine::Settings& settings, const std::vector<std::string>& args, std::ostream& out,
                    std::ostream& err) {
    if (args.empty()) return UsageError(err, "missing command");
    const std::string& command = args[0];
    if (command == "help" || command == "--help") {
        fmt::print(out, "{}", Usage);
        return PrefsOk;
    }
    if (command == "set") return Set(settings, args, err);
    if (command == "list") {
        // The count includes the command word: 1 means no arguments, and 2 below means one KEY.
        if (args.size() != 1) return UsageError(err, "list takes no arguments");
        return List(settings, out);
    }
    if (command == "get" || command == "delete") {
        if (args.size() != 2) return UsageError(err, fmt::format("{} needs exactly one KEY", command));
        return command == "get" ? Get(settings, args[1], out, err) : Delete(settings, args[1], err);
    }
    return UsageError(err, fmt::format("unknown command \"{}\"", command));
}
