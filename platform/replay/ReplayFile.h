#pragma once
// ReplayFile: one recorded play: what the run started from and every input it was given, frame by
// frame, with a digest of its outcome every second and at the end. JSON lines, readable and small:
//
//   {"replay": 1, "build": "1.0.9", "seed": 1, "scene": "", "profile": {...}|null,
//    "assets": {"Levels/Level1.json": "...", ...}, "settings": {...settings.json...}}
//   {"f": 0, "dt": 16667}                        the frame time from this frame on, in microseconds
//   {"f": 5, "dts": [16702, 16611, ...]}         the times of frames 5, 6, ... (a window's own pace)
//   {"f": 12, "down": [360.5, 640]}              the pointer into the game (also "move", "up")
//   {"f": 30, "odown": [360, 100]}               the pointer into the overlay surfaces ("oup")
//   {"f": 31, "press": "Close"}                  an overlay button pressed by its label
//   {"f": 40, "online": false}                   device events ("focused", "background")
//   {"f": 50, "idle": 16667}                     overlay time passing while no frame runs
//   {"f": 60, "digest": "9f3c..."}               the outcome's digest after this many frames
//   {"f": 3600, "end": {...ReplayDigest...}}     the last line: the frames played and the outcome
//
// Events of frame f come before frame f runs. Reading a damaged file, or one of another format
// version, is an error that names the file, the line and what is wrong.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace Platform {

struct ReplayEvent {
    enum class Kind : uint8_t {
        FrameTime,     // micros
        Down,          // position
        Move,          // position
        Up,            // position
        OverlayDown,   // position
        OverlayUp,     // position
        OverlayPress,  // label
        Online,        // flag
        Focused,       // flag
        Background,    // flag
        Idle,          // micros
        Digest,        // label: the digest's hash
    };
    uint64_t frame = 0;
    Kind kind = Kind::FrameTime;
    Engine::Vector2 position;
    int64_t micros = 0;
    bool flag = false;
    std::string label;
};

class ReplayFile {
public:
    static constexpr int kFormatVersion = 1;

    int format = kFormatVersion;
    std::string build;
    uint64_t seed = 1;
    std::string scene;                          // the first scene ("" for the build's first)
    std::string profileJson;                    // the simulation profile's text, "" for none
    std::map<std::string, std::string> assets;  // an --assets overlay, file by file (relative path -> bytes)
    std::string settingsJson;  // the stored settings at the start, as the settings file holds them
    std::vector<ReplayEvent> events;
    uint64_t frames = 0;    // frames played
    std::string endDigest;  // the outcome, as ReplayDigest's JSON text

    bool Write(const std::filesystem::path& file, std::string& problem) const;
    bool Read(const std::filesystem::path& file, std::string& problem);
    // The digests kept every second, by frame.
    std::map<uint64_t, std::string> Digests() const;
};

}  // namespace Platform
