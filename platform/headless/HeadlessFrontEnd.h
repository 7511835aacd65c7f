#pragma once
// HeadlessFrontEnd: the game without a window, on a fixed time step, with a scriptable pointer. Tests,
// autoplay and benchmarks drive the game through it exactly as a player's touches would: press, move
// and release at screen points (or at world points through the main camera), then frames.
//
// Contract: no window, no sound device, no wall clock. Vibration, opened addresses and sounds are
// recorded (HeadlessDevice, HeadlessAudio). The screen is 720 x 1280 unless set otherwise.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/Runtime.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"

namespace Engine {
class SceneObject;
}

namespace Platform {

struct HeadlessOptions {
    std::vector<std::filesystem::path> assetRoots;
    // Empty: settings only in memory.
    std::filesystem::path dataDirectory;
    uint64_t seed = 1;
    double frameSeconds = 1.0 / 60;
    int screenWidth = 720;
    int screenHeight = 1280;
};

class HeadlessFrontEnd {
public:
    explicit HeadlessFrontEnd(HeadlessOptions options);
    ~HeadlessFrontEnd();

    Engine::Runtime& GetRuntime() { return *runtime_; }
    HeadlessDevice& Device() { return device_; }
    HeadlessAudio& Audio() { return audio_; }
    double FrameSeconds() const { return options_.frameSeconds; }
    void SetFrameSeconds(double dt) { options_.frameSeconds = dt; }

    bool Start(const std::string& firstScene = "");
    void Frames(int count = 1);
    // Frames until `seconds` of game time have passed (at most as many frames as that takes at a time
    // scale of 1, so a frozen game still returns).
    void Seconds(double seconds);
    // Frames until `seconds` of the front end's own time have passed: the frames' unscaled time, which
    // runs on while the game's clock stands still (a full-screen advertisement sets the time scale to 0).
    void RealSeconds(double seconds);

    // The pointer, in screen pixels (origin bottom-left). Each call queues the event for the next frame.
    void Press(Engine::Vector2 screen);
    void Move(Engine::Vector2 screen);
    void Release();
    // Press, one frame, release, one frame.
    void Tap(Engine::Vector2 screen);
    // Press at `from`, move to `to` in `frames` even steps (one frame each), release, one frame.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);
    Engine::Vector2 PointerPosition() const { return pointer_; }

    // World points through the main camera (zero when there is none).
    Engine::Vector2 ToScreen(Engine::Vector3 world) const;
    // Where an object is on the screen: a UI element's rectangle centre, else its position.
    Engine::Vector2 ScreenOf(const Engine::SceneObject& object) const;

    // An object by path in the active scene, then the persistent one.
    Engine::SceneObject* Find(const std::string& path) const;

private:
    HeadlessOptions options_;
    HeadlessDevice device_;
    HeadlessAudio audio_;
    std::unique_ptr<Engine::Runtime> runtime_;
    Engine::Vector2 pointer_;
};

}  // namespace Platform
