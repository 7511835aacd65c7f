/*
 * Watches a running game and collects its input into a ReplayFile. The constructor stores the
 * starting state and registers the recorder as observer of the runtime and of the overlay
 * surfaces. Pointer, button and device events then go through Add, which stamps them with the
 * number of frames counted so far, while OnStep counts the frames and keeps the digests. Finished
 * adds the final outcome to a copy, and Save writes that copy out.
 */
#include "platform/replay/ReplayRecorder.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "platform/replay/ReplayDigest.h"

namespace Platform {

namespace {

// The stored settings as the settings file holds them.
std::string RecorderSettingsJson(const Engine::Settings& settings) {
    nlohmann::json doc = nlohmann::json::object();
    for (const std::string& key : settings.Keys()) {
        const Engine::SettingKind kind = *settings.KindOf(key);
        nlohmann::json entry = {{"type", std::string(Engine::Settings::KindName(kind))}};
        switch (kind) {
            case Engine::SettingKind::Int:
                entry["value"] = settings.GetInt(key);
                break;
            case Engine::SettingKind::Float:
                entry["value"] = static_cast<double>(settings.GetFloat(key));
                break;
            case Engine::SettingKind::String:
                entry["value"] = settings.GetString(key);
                break;
        }
        doc[key] = std::move(entry);
    }
    // Bytes that are not valid UTF-8 are replaced by the Unicode replacement character; the
    // default handler would throw instead.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

ReplayRecorder::ReplayRecorder(Engine::Runtime& runtime, std::string profileJson,
                               const std::filesystem::path& assetsOverlay, std::string scene, uint64_t seed)
    : runtime_(runtime) {
    file_.build = Engine::Application::Version();
    file_.seed = seed;
    file_.scene = std::move(scene);
    file_.profileJson = std::move(profileJson);
    // The settings are read at this moment, so the recorder has to be built before the play
    // changes them.
    file_.settingsJson = RecorderSettingsJson(runtime.GetSettings());
    std::error_code ec;
    if (!assetsOverlay.empty())
        for (auto it = std::filesystem::recursive_directory_iterator(assetsOverlay, ec);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            if (!it->is_regular_file()) continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            // Paths relative to the overlay, with forward slashes on every platform, keep the
            // recording independent of where the folder was.
            file_.assets[std::filesystem::relative(it->path(), assetsOverlay).generic_string()] = bytes.str();
        }
    // Registered last, when the starting state is complete. Both places are given this object's
    // address, so it must not move or go away before Stop.
    runtime_.SetInputObserver(this);
    OverlaySurfaces::Of(runtime_).SetInputObserver(this);
}

ReplayRecorder::~ReplayRecorder() {
    Stop();
}

// Can be called more than once: after the first call it returns early and leaves alone an observer
// set by someone else since. It uses the runtime, which must still exist, also when the destructor
// makes the call.
void ReplayRecorder::Stop() {
    if (!watching_) return;
    watching_ = false;
    runtime_.SetInputObserver(nullptr);
    OverlaySurfaces::Of(runtime_).SetInputObserver(nullptr);
}

void ReplayRecorder::Add(ReplayEvent event) {
    if (full_) return;
    // The count of finished frames is also the index of the next one. An event arriving after 12
    // steps gets frame 12, and the player hands it out just before its thirteenth step.
    event.frame = file_.frames;
    file_.events.push_back(std::move(event));
}

// Must run before the frame itself. The digest then describes the frames already finished, and the
// frame time gets the index of the frame about to run, which matches the order in
// ReplayPlayer::Play.
void ReplayRecorder::OnStep(double realSeconds) {
    if (full_) return;
    if (file_.frames >= kMaxFrames) {
        full_ = true;
        Engine::Log::Warning("replay: the play is longer than {} frames; the recording keeps its start",
                             kMaxFrames);
        return;
    }
    // The digest of the outcome so far, every second of play.
    if (playedMicros_ >= nextDigestMicros_) {
        KeepDigest();
        // Moves on from the planned time and not from the actual one, so small overshoots do not
        // add up: a digest planned for 1000000 but taken at 1000020 is followed by one planned for
        // 2000000.
        nextDigestMicros_ += 1'000'000;
    }
    const int64_t micros = Engine::Time::FromSeconds(realSeconds);
    // A steady pace costs a single event, because the player keeps using the last time it was
    // given.
    if (micros != frameMicros_) {
        frameMicros_ = micros;
        ReplayEvent e;
        e.kind = ReplayEvent::Kind::FrameTime;
        e.micros = micros;
        Add(std::move(e));
    }
    ++file_.frames;
    playedMicros_ += micros;
}

void ReplayRecorder::KeepDigest() {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Digest;
    // The hash keeps these frequent events short. The full JSON is stored just for the end, where
    // the differing members can be named.
    e.label = ReplayDigest::Of(runtime_).Hash();
    Add(std::move(e));
}

void ReplayRecorder::OnPointer(Engine::PointerEventKind kind, Engine::Vector2 screen) {
    ReplayEvent e;
    e.kind = kind == Engine::PointerEventKind::Down   ? ReplayEvent::Kind::Down
             : kind == Engine::PointerEventKind::Move ? ReplayEvent::Kind::Move
                                                      : ReplayEvent::Kind::Up;
    e.position = screen;
    Add(std::move(e));
}

void ReplayRecorder::OnOverlayPointer(bool down, Engine::Vector2 screen) {
    ReplayEvent e;
    e.kind = down ? ReplayEvent::Kind::OverlayDown : ReplayEvent::Kind::OverlayUp;
    e.position = screen;
    Add(std::move(e));
}

void ReplayRecorder::OnOverlayButton(std::string_view label) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::OverlayPress;
    e.label = std::string(label);
    Add(std::move(e));
}

void ReplayRecorder::NoteOnline(bool online) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Online;
    e.flag = online;
    Add(std::move(e));
}

void ReplayRecorder::NoteFocused(bool focused) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Focused;
    e.flag = focused;
    Add(std::move(e));
}

void ReplayRecorder::NoteBackground(bool background) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Background;
    e.flag = background;
    Add(std::move(e));
}

// Idle time adds neither to the frame count nor to playedMicros_, so it does not bring the next
// digest closer. The player likewise leaves it out of the seconds played.
void ReplayRecorder::NoteIdle(double realSeconds) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Idle;
    e.micros = Engine::Time::FromSeconds(realSeconds);
    Add(std::move(e));
}

// Works on a copy and does not stop the recording, so it can be called in the middle of a play.
// The end digest is the game's state at the time of the call, so call it before the game moves on
// or is torn down.
ReplayFile ReplayRecorder::Finished() {
    ReplayFile out = file_;
    out.endDigest = ReplayDigest::Of(runtime_).ToJson();
    return out;
}

bool ReplayRecorder::Save(const std::filesystem::path& file, std::string& problem) {
    return Finished().Write(file, problem);
}

}  // namespace Platform
