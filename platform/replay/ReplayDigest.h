#pragma once
// ReplayDigest: what a play came to, small enough to keep every second: the stored settings, the
// events the outside services were sent (the events file), the active scene, the level stored, and
// how many objects the game's world holds. Two runs that got the same input from the same start have the same
// digest.

#include <cstdint>
#include <string>

namespace Engine {
class Runtime;
}

namespace Platform {

struct ReplayDigest {
    std::string settings;  // the stored settings as "key=value" lines, sorted
    uint64_t eventsHash = 0;
    uint64_t eventLines = 0;
    std::string scene;
    int level = 0;
    uint64_t liveObjects = 0;

    static ReplayDigest Of(Engine::Runtime& runtime);
    // One hash of all of it, as 16 hex digits.
    std::string Hash() const;
    // Every member, as a JSON object's text.
    std::string ToJson() const;
    // What differs between two digests' JSON texts, member by member ("" when nothing does).
    static std::string Difference(const std::string& expectedJson, const std::string& actualJson);
};

}  // namespace Platform
