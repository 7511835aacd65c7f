/*
 * Reduces the state of a running game to a few values that can be compared between runs. Of reads
 * them from the runtime and the events file, ToJson lays them out as one JSON text, and Hash
 * hashes that text. The short hash suits frequent checks, while the JSON lets Difference name the
 * members that changed. A change to what goes into the text therefore changes the hash too, and
 * recorded digests stop matching.
 */
#include "platform/replay/ReplayDigest.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/settings/Settings.h"
#include "platform/sdk/core/EventsFile.h"

namespace Platform {

namespace {

// 64-bit FNV-1a: xor the byte in, then multiply, with unsigned wraparound. The hash is carried in
// and out, so several calls in a row act like one call on the joined bytes.
void DigestMix(uint64_t& hash, std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
}

}  // namespace

ReplayDigest ReplayDigest::Of(Engine::Runtime& runtime) {
    ReplayDigest d;
    Engine::Settings& settings = runtime.GetSettings();
    for (const std::string& key : settings.Keys()) {
        switch (*settings.KindOf(key)) {
            case Engine::SettingKind::Int:
                d.settings += fmt::format("{}={}\n", key, settings.GetInt(key));
                break;
            case Engine::SettingKind::Float:
                d.settings += fmt::format("{}={}\n", key, settings.GetFloat(key));
                break;
            case Engine::SettingKind::String:
                d.settings += fmt::format("{}={}\n", key, settings.GetString(key));
                break;
        }
    }
    d.level = settings.GetInt("Level");
    d.eventsHash = 0xcbf29ce484222325ull;
    // The whole lines of the events file (a line being cut off is not part of the outcome yet).
    if (!runtime.Options().dataDirectory.empty()) {
        std::ifstream in(runtime.Options().dataDirectory / Sdk::EventsFile::FileName, std::ios::binary);
        std::string line;
        // getline reaches the end of the file only when the last line has no newline, so "a\nb"
        // counts one line and "a\nb\n" counts two.
        while (std::getline(in, line) && !in.eof()) {
            DigestMix(d.eventsHash, line);
            ++d.eventLines;
        }
    }
    d.scene = Engine::SceneManager::ActiveSceneName();
    d.liveObjects = runtime.GetWorld().ObjectCount();
    return d;
}

std::string ReplayDigest::Hash() const {
    uint64_t hash = 0xcbf29ce484222325ull;
    DigestMix(hash, ToJson());
    return fmt::format("{:016x}", hash);
}

std::string ReplayDigest::ToJson() const {
    // ordered_json keeps the members in the order written here. Hash depends on that order, so
    // moving or renaming a member gives a new hash for the same state.
    const nlohmann::ordered_json j = {{"scene", scene},
                                      {"level", level},
                                      {"eventLines", eventLines},
                                      {"events", fmt::format("{:016x}", eventsHash)},
                                      {"liveObjects", liveObjects},
                                      {"settings", settings}};
    return j.dump();
}

std::string ReplayDigest::Difference(const std::string& expectedJson, const std::string& actualJson) {
    const nlohmann::json expected = nlohmann::json::parse(expectedJson, nullptr, false);
    const nlohmann::json actual = nlohmann::json::parse(actualJson, nullptr, false);
    // Text that does not parse comes back as a discarded value instead of an exception, and is
    // then compared as plain text.
    if (!expected.is_object() || !actual.is_object()) return expectedJson == actualJson ? "" : "the digests";
    std::string out;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const auto other = actual.find(it.key());
        if (other != actual.end() && *other == *it) continue;
        // A level of 3 against 4 gives "level: expected 3, got 4"; further members follow after ";
        // ".
        out += fmt::format("{}{}: expected {}, got {}", out.empty() ? "" : "; ", it.key(), it->dump(),
                           other == actual.end() ? "nothing" : other->dump());
    }
    return out;
}

}  // namespace Platform
