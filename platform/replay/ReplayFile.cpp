/*
 * Turns a recorded play into JSON lines and back. Write puts out a header with the starting state,
 * then the events in their stored order, then an end line with the frame count and the outcome.
 * Read expects the same sequence and checks it line by line. Both use one table of event names, so
 * a kind's spelling is set in a single place. Frame numbers may repeat but must not fall, because
 * the player walks through the events with one cursor that only moves forward.
 */
#include "platform/replay/ReplayFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform {

namespace {

using nlohmann::json;

// Positions keep a hundredth of a pixel: enough to replay a press on the same spot.
json ReplayPoint(Engine::Vector2 p) {
    return json::array({std::round(p.x * 100) / 100, std::round(p.y * 100) / 100});
}

// Text that is UTF-8 stays readable; anything else (a picture) goes as base64.
bool ReplayIsUtf8(const std::string& s) {
    // The lead byte tells how many continuation bytes (10xxxxxx) must follow. A sequence that runs
    // past the end of the string fails, as does a stray continuation byte in the lead position.
    // Empty text passes.
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t more = c < 0x80             ? 0
                            : (c & 0xE0) == 0xC0 ? 1
                            : (c & 0xF0) == 0xE0 ? 2
                            : (c & 0xF8) == 0xF0 ? 3
                                                 : std::string::npos;
        if (more == std::string::npos || i + more >= s.size()) return false;
        for (size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

constexpr char kReplayBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ReplayToBase64(const std::string& bytes) {
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        // acc works as a bit queue whose lowest `bits` bits are still to be written. Older bits
        // drop off the top of the 32-bit value, which does no harm since they have been written
        // already.
        acc = (acc << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kReplayBase64[(acc >> bits) & 63];
        }
    }
    // Left-over bits are filled up with zeros on the right to make a last character. For "Hi"
    // (0x48 0x69), the loop writes S and G and leaves four bits, 1001; they become 100100, or 36,
    // which is k. Padding then gives "SGk=".
    if (bits > 0) out += kReplayBase64[(acc << (6 - bits)) & 63];
    while (out.size() % 4)
        out += '=';
    return out;
}

// The reverse of ReplayToBase64. It returns false on a character outside the alphabet, and bytes
// then holds what was decoded up to that point.
bool ReplayFromBase64(const std::string& text, std::string& bytes) {
    bytes.clear();
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        if (ch == '=') break;
        // The length 64 leaves out the array's closing zero, so a zero byte in the text is refused
        // rather than found at index 64.
        const char* at = std::char_traits<char>::find(kReplayBase64, 64, ch);
        if (!at) return false;
        acc = (acc << 6) | static_cast<uint32_t>(at - kReplayBase64);
        bits += 6;
        // At most one byte is ready per character, so an if is enough here. "SGk=" brings in 18
        // bits: two bytes come out and the two filler bits are dropped.
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((acc >> bits) & 0xff);
        }
    }
    return true;
}

struct ReplayEventName {
    ReplayEvent::Kind kind;
    const char* name;
};
// Write looks a name up by kind, and Read looks for these names as keys on a line. A new kind
// needs an entry here as well as a case in the switches of Write, Read and the player. Changing a
// name makes existing recordings unreadable.
constexpr ReplayEventName kReplayEventNames[] = {
    {ReplayEvent::Kind::FrameTime, "dt"},       {ReplayEvent::Kind::Down, "down"},
    {ReplayEvent::Kind::Move, "move"},          {ReplayEvent::Kind::Up, "up"},
    {ReplayEvent::Kind::OverlayDown, "odown"},  {ReplayEvent::Kind::OverlayUp, "oup"},
    {ReplayEvent::Kind::OverlayPress, "press"}, {ReplayEvent::Kind::Online, "online"},
    {ReplayEvent::Kind::Focused, "focused"},    {ReplayEvent::Kind::Background, "background"},
    {ReplayEvent::Kind::Idle, "idle"},          {ReplayEvent::Kind::Digest, "digest"},
};

const char* ReplayNameOf(ReplayEvent::Kind kind) {
    for (const ReplayEventName& n : kReplayEventNames)
        if (n.kind == kind) return n.name;
    return "?";
}

}  // namespace

// Opening the file empties it first, so a write that fails later does not leave the earlier
// content in place. On false, problem names the file.
bool ReplayFile::Write(const std::filesystem::path& file, std::string& problem) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        problem = file.string() + ": cannot be written";
        return false;
    }
    json header = {{"replay", format}, {"build", build}, {"seed", seed}, {"scene", scene}};
    // No profile is written as null, which Read turns back into an empty string.
    header["profile"] = profileJson.empty() ? json(nullptr) : json::parse(profileJson, nullptr, false);
    json files = json::object();
    for (const auto& [path, bytes] : assets)
        files[path] = ReplayIsUtf8(bytes) ? json(bytes) : json({{"base64", ReplayToBase64(bytes)}});
    header["assets"] = std::move(files);
    header["settings"] = settingsJson.empty() ? json::object() : json::parse(settingsJson, nullptr, false);
    // dump without an indent puts the whole object on one line and escapes newlines inside
    // strings. Read depends on this, since it takes one object per line.
    out << header.dump() << '\n';
    for (size_t i = 0; i < events.size(); ++i) {
        const ReplayEvent& e = events[i];
        // A window's frames each take their own time: runs of them go on one line, {"f": F, "dts": [...]},
        // the frame times of frames F, F+1, ... (a 5-minute play stays near 100 KB).
        if (e.kind == ReplayEvent::Kind::FrameTime && i + 1 < events.size() &&
            events[i + 1].kind == ReplayEvent::Kind::FrameTime && events[i + 1].frame == e.frame + 1) {
            // The run ends at another kind of event, at a gap in the frame numbers or after 600
            // times. An event between two frame times thus keeps its place in the order. With 601
            // frame times in a row, the first 600 share a line and the last one goes out as a
            // plain "dt".
            json times = json::array();
            size_t j = i;
            while (j < events.size() && events[j].kind == ReplayEvent::Kind::FrameTime &&
                   events[j].frame == e.frame + (j - i) && times.size() < 600)
                times.push_back(events[j++].micros);
            out << json({{"f", e.frame}, {"dts", std::move(times)}}).dump() << '\n';
            // The loop's own ++i comes next, so i is left on the last event taken. A run at
            // indexes 4 to 6 ends with j = 7 and i = 6, and the loop goes on at 7.
            i = j - 1;
            continue;
        }
        json line = {{"f", e.frame}};
        const char* name = ReplayNameOf(e.kind);
        switch (e.kind) {
            case ReplayEvent::Kind::FrameTime:
            case ReplayEvent::Kind::Idle:
                line[name] = e.micros;
                break;
            case ReplayEvent::Kind::Down:
            case ReplayEvent::Kind::Move:
            case ReplayEvent::Kind::Up:
            case ReplayEvent::Kind::OverlayDown:
            case ReplayEvent::Kind::OverlayUp:
                line[name] = ReplayPoint(e.position);
                break;
            case ReplayEvent::Kind::OverlayPress:
            case ReplayEvent::Kind::Digest:
                line[name] = e.label;
                break;
            case ReplayEvent::Kind::Online:
            case ReplayEvent::Kind::Focused:
            case ReplayEvent::Kind::Background:
                line[name] = e.flag;
                break;
        }
        out << line.dump() << '\n';
    }
    // The frame count travels as the end line's "f". It can be higher than the last event's frame,
    // because frames without events leave no line.
    json end = {{"f", frames},
                {"end", endDigest.empty() ? json::object() : json::parse(endDigest, nullptr, false)}};
    out << end.dump() << '\n';
    // Flushing before the test brings out errors of data still in the buffer, such as a full disk,
    // which would otherwise show up only when the stream closes.
    out.flush();
    if (!out) {
        problem = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

// Fills this object as it reads, so after false it may hold a mix of old and new values and should
// not be played. On success the events are in file order, with the "dts" lists spread out into one
// FrameTime event per frame.
bool ReplayFile::Read(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = file.string() + ": cannot be read";
        return false;
    }
    auto fail = [&](size_t line, const std::string& what) {
        problem = fmt::format("{}: line {}: {}", file.string(), line, what);
        return false;
    };
    std::string text;
    size_t lineNo = 0;
    bool ended = false;
    events.clear();
    uint64_t lastFrame = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        if (text.empty()) continue;
        if (ended) return fail(lineNo, "nothing may follow the end line");
        const json line = json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object()) return fail(lineNo, "not a JSON object");
        if (lineNo == 1) {
            if (!line.contains("replay") || !line["replay"].is_number_integer())
                return fail(lineNo, "not a replay file (no \"replay\" format version)");
            format = line["replay"].get<int>();
            // The version is checked before the other header fields are used, so a file of another
            // format is reported as such and not as a damaged one.
            if (format != kFormatVersion)
                return fail(lineNo, fmt::format("a replay of format version {}; this build reads version {}",
                                                format, kFormatVersion));
            build = line.value("build", "");
            // A header without these keys is accepted and gets the defaults: seed 1 and empty
            // texts.
            seed = line.value("seed", uint64_t{1});
            scene = line.value("scene", "");
            profileJson =
                line.contains("profile") && !line["profile"].is_null() ? line["profile"].dump() : "";
            assets.clear();
            if (line.contains("assets") && line["assets"].is_object())
                for (auto it = line["assets"].begin(); it != line["assets"].end(); ++it) {
                    // A plain string is the asset's bytes as they stand; an object with "base64"
                    // is the form Write uses for bytes that are not UTF-8.
                    if (it->is_string()) {
                        assets[it.key()] = it->get<std::string>();
                    } else if (it->is_object() && it->contains("base64") && (*it)["base64"].is_string()) {
                        std::string bytes;
                        if (!ReplayFromBase64((*it)["base64"].get<std::string>(), bytes))
                            return fail(lineNo, "the asset '" + it.key() + "' is not valid base64");
                        assets[it.key()] = std::move(bytes);
                    } else {
                        return fail(lineNo, "the asset '" + it.key() + "' is neither text nor base64");
                    }
                }
            settingsJson =
                line.contains("settings") && line["settings"].is_object() ? line["settings"].dump() : "";
            continue;
        }
        // The unsigned test turns away negative and fractional frame numbers before the value is
        // converted.
        if (!line.contains("f") || !line["f"].is_number_unsigned())
            return fail(lineNo, "no frame number \"f\"");
        const uint64_t frame = line["f"].get<uint64_t>();
        // Equal numbers are fine, as one frame can have several events. A lower number would stall
        // the player: its cursor waits for an event's frame to come up, and a frame already passed
        // never does.
        if (frame < lastFrame)
            return fail(lineNo, fmt::format("frame {} comes after frame {}", frame, lastFrame));
        lastFrame = frame;
        if (line.contains("end")) {
            frames = frame;
            // Without an object here the end digest stays empty, and the player then skips the
            // comparison at the end.
            endDigest = line["end"].is_object() ? line["end"].dump() : "";
            ended = true;
            continue;
        }
        if (line.contains("dts")) {
            const json& times = line["dts"];
            if (!times.is_array() || times.empty()) return fail(lineNo, "\"dts\" is a list of frame times");
            for (size_t k = 0; k < times.size(); ++k) {
                // The type is tested first because get would throw on a string or a list.
                if (!times[k].is_number_integer() || times[k].get<int64_t>() < 0 ||
                    times[k].get<int64_t>() > 1000000)
                    return fail(lineNo, "\"dts\" holds whole numbers of microseconds (0 to 1 s)");
                ReplayEvent t;
                t.frame = frame + k;
                t.kind = ReplayEvent::Kind::FrameTime;
                t.micros = times[k].get<int64_t>();
                events.push_back(std::move(t));
            }
            // The list covers frames up to this one. With "f" 5 and three times, lastFrame becomes
            // 7, so a next line for frame 7 is accepted and one for frame 6 is refused.
            lastFrame = frame + times.size() - 1;
            continue;
        }
        ReplayEvent e;
        e.frame = frame;
        bool known = false;
        // The first name in table order that the line contains decides the kind; other keys on the
        // line are ignored. A line therefore carries one event, and two events of the same frame
        // need two lines.
        for (const ReplayEventName& n : kReplayEventNames) {
            if (!line.contains(n.name)) continue;
            const json& v = line[n.name];
            e.kind = n.kind;
            known = true;
            switch (n.kind) {
                case ReplayEvent::Kind::FrameTime:
                case ReplayEvent::Kind::Idle:
                    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 1000000)
                        return fail(lineNo, std::string("\"") + n.name +
                                                "\" is a whole number of microseconds (0 to 1 s)");
                    e.micros = v.get<int64_t>();
                    break;
                case ReplayEvent::Kind::Down:
                case ReplayEvent::Kind::Move:
                case ReplayEvent::Kind::Up:
                case ReplayEvent::Kind::OverlayDown:
                case ReplayEvent::Kind::OverlayUp:
                    // The checks run from the outside in: list, length, number types, then size.
                    // Coordinates may be negative but not beyond 100000 either way.
                    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
                        std::fabs(v[0].get<double>()) > 1e5 || std::fabs(v[1].get<double>()) > 1e5)
                        return fail(lineNo,
                                    std::string("\"") + n.name + "\" is a point [x, y] on the screen");
                    e.position = {v[0].get<float>(), v[1].get<float>()};
                    break;
                case ReplayEvent::Kind::OverlayPress:
                case ReplayEvent::Kind::Digest:
                    if (!v.is_string()) return fail(lineNo, std::string("\"") + n.name + "\" is a string");
                    e.label = v.get<std::string>();
                    break;
                case ReplayEvent::Kind::Online:
                case ReplayEvent::Kind::Focused:
                case ReplayEvent::Kind::Background:
                    if (!v.is_boolean())
                        return fail(lineNo, std::string("\"") + n.name + "\" is true or false");
                    e.flag = v.get<bool>();
                    break;
            }
            break;
        }
        if (!known) return fail(lineNo, fmt::format("frame {}: no event this build knows", frame));
        events.push_back(std::move(e));
    }
    if (lineNo == 0) return fail(1, "the file is empty");
    // The end line is what tells a complete recording from one cut off between two lines, where
    // the lines that remain are valid by themselves.
    if (!ended) return fail(lineNo, "the play ends without its end line (the file is cut short)");
    return true;
}

std::map<uint64_t, std::string> ReplayFile::Digests() const {
    std::map<uint64_t, std::string> out;
    // If a frame has two digests, the later one replaces the earlier.
    for (const ReplayEvent& e : events)
        if (e.kind == ReplayEvent::Kind::Digest) out[e.frame] = e.label;
    return out;
}

}  // namespace Platform
