#pragma once
// ReplayRecorder: records a play while it runs. It watches what the front end feeds the runtime (each
// frame's time and the pointer) and the overlay surfaces (their pointer and presses by label); the front
// end tells it the device's own events (online, focus, background) and overlay time that passes while
// no frame runs. Every second of the play (the frames' unscaled time) it keeps the outcome's digest.
//
// Start it after the runtime is made and before the first frame, so that the stored settings it keeps
// are those the run starts from. A play longer than kMaxFrames frames keeps its first kMaxFrames only
// (and says so once): about 9 hours at 60 frames a second.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/runtime/InputObserver.h"
#include "platform/overlay/OverlayInputObserver.h"
#include "platform/replay/ReplayFile.h"

namespace Engine {
class Runtime;
}

namespace Platform {

class ReplayRecorder final : public Engine::InputObserver, public OverlayInputObserver {
public:
    static constexpr uint64_t kMaxFrames = 2'000'000;

    // Watches `runtime` and its overlay surfaces until Stop or destruction. `profileJson` is the
    // simulation profile's text ("" for none), `assetsOverlay` an --assets folder (empty for none).
    ReplayRecorder(Engine::Runtime& runtime, std::string profileJson,
                   const std::filesystem::path& assetsOverlay, std::string scene, uint64_t seed);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void OnStep(double realSeconds) override;
    void OnPointer(Engine::PointerEventKind kind, Engine::Vector2 screen) override;
    void OnOverlayPointer(bool down, Engine::Vector2 screen) override;
    void OnOverlayButton(std::string_view label) override;

    void NoteOnline(bool online);
    void NoteFocused(bool focused);
    void NoteBackground(bool background);
    void NoteIdle(double realSeconds);

    // The play so far, ended with the current outcome.
    ReplayFile Finished();
    // Stops watching (the recording is kept).
    void Stop();
    bool Save(const std::filesystem::path& file, std::string& problem);

private:
    void Add(ReplayEvent event);
    void KeepDigest();

    Engine::Runtime& runtime_;
    ReplayFile file_;
    bool watching_ = true;
    bool full_ = false;
    int64_t frameMicros_ = -1;
    int64_t nextDigestMicros_ = 1'000'000;
    int64_t playedMicros_ = 0;
};

}  // namespace Platform
