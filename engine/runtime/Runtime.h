#pragma once
// Runtime: one running game. It owns every engine subsystem and runs the frame:
//
//   1. clocks advance (scaled delta = clamped real delta x time scale), then the frame-start hooks
//      (engine/core/FrameHooks.h)
//   2. start pass: OnStart of components that became active and enabled, repeated until none is left
//   3. fixed steps (OnFixedStep, then the 2D physics), as many as the scaled time allows
//   4. pointer input: overlay, UI clicks and scrolls, world press / drag / release
//   5. OnUpdate, in execution order then hierarchy order
//   6. delayed calls and sequences that are due
//   7. tweens, then their completion callbacks
//   8. OnLateUpdate, audio and particles advance, overlay hooks
//   9. deferred destroys, then a pending scene load
//  10. the front end renders
//
// Front ends feed it: the frame's real duration, pointer events, the screen size and the application's
// pause and focus. Game code never reads the wall clock.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

class AssetDatabase;
class AudioSystem;
class DeviceServices;
class OverlayGui;
class PhysicsSystem2D;
class PointerRouter;
class SceneManager;
class Scheduler;
class Settings;
class TweenManager;
class World;
class AudioBackend;
class InputObserver;

struct RuntimeOptions {
    // Searched in order: overlays first, the shipped assets last.
    std::vector<std::filesystem::path> assetRoots;
    // Where stored settings and other player files live; empty keeps settings in memory only.
    std::filesystem::path dataDirectory;
    DeviceServices* device = nullptr;
    AudioBackend* audio = nullptr;
    uint64_t randomSeed = 1;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // Runs the launch hooks around loading the first scene (build index 0 unless named). False when the
    // scene could not be loaded.
    bool Start(const std::string& firstScene = "");
    // One frame that took `realSeconds` of wall time.
    void Step(double realSeconds);
    // Frames of `dt` until `seconds` have passed.
    void RunFor(double seconds, double dt);
    void RunFrames(int frames, double dt);

    // Front-end side of the pointer, in screen pixels (origin bottom-left).
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);

    // The application goes to the background (paused, unfocused) or returns.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Sees every frame and pointer event the front end feeds (null: none does).
    void SetInputObserver(InputObserver* observer) { observer_ = observer; }
    // Flushes what the player stored and waits for the file; the front end calls it before it exits.
    // Pausing and losing focus flush the same way. False when the stored settings could not be written
    // (the writer has logged why): the run must not end as a success.
    bool Quit();

    World& GetWorld() { return *world_; }
    Scheduler& GetScheduler() { return *scheduler_; }
    TweenManager& GetTweens() { return *tweens_; }
    PointerRouter& Pointer() { return *pointer_; }
    OverlayGui& Overlay() { return *overlay_; }
    SceneManager& Scenes() { return *scenes_; }
    AssetDatabase& Assets() { return *assets_; }
    Settings& GetSettings() { return *settings_; }
    AudioSystem& Audio() { return *audio_; }
    PhysicsSystem2D& Physics() { return *physics_; }
    const RuntimeOptions& Options() const { return options_; }

private:
    RuntimeOptions options_;
    InputObserver* observer_ = nullptr;
    int64_t fixedAccumulator_ = 0;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<PhysicsSystem2D> physics_;
    std::unique_ptr<World> world_;
    std::unique_ptr<OverlayGui> overlay_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<SceneManager> scenes_;
};

}  // namespace Engine
