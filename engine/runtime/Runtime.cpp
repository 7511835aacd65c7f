/*
 * Builds the engine's subsystems, drives them one frame at a time and takes them down again. The
 * constructor publishes the object through a file-level pointer that the static accessors read,
 * and it resets the clock, random and application state that is shared by the whole process.
 * Pointer calls tell the observer and push an event to the router; Step dispatches those events
 * after its fixed steps, so game code meets input at one point in the frame. Pausing, losing focus
 * and quitting all end in a settings flush.
 */
#include "engine/runtime/Runtime.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/LaunchHooks.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/input/PointerRouter.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/runtime/InputObserver.h"
#include "engine/settings/Settings.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/OverlayGui.h"

namespace Engine {
namespace {
// The runtime constructed last. The destructor clears it only while it still points at the object
// being destroyed, so an older runtime going away leaves a newer one current.
Runtime* currentRuntime = nullptr;
// A stall never runs more fixed steps than this in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    currentRuntime = this;
    Time::Reset();
    Random::Seed(options_.randomSeed);
    Application::device_ = options_.device;
    Application::focused_ = true;
    Application::paused_ = false;
    Application::quitting_ = false;
    // An empty data directory selects the constructor without a file, whose Save and Flush succeed
    // without writing.
    settings_ = options_.dataDirectory.empty() ? std::make_unique<Settings>()
                                               : std::make_unique<Settings>(options_.dataDirectory);
    assets_ = std::make_unique<AssetDatabase>(options_.assetRoots);
    scheduler_ = std::make_unique<Scheduler>();
    tweens_ = std::make_unique<TweenManager>();
    audio_ = std::make_unique<AudioSystem>(options_.audio);
    physics_ = std::make_unique<PhysicsSystem2D>();
    world_ = std::make_unique<World>();
    overlay_ = std::make_unique<OverlayGui>();
    // The router and the scene manager are built from the world, so it must exist first; the
    // destructor resets them before it.
    pointer_ = std::make_unique<PointerRouter>(*world_, overlay_.get());
    scenes_ = std::make_unique<SceneManager>(*world_, *assets_);
}

Runtime::~Runtime() {
    Quit();
    // Objects go first: their last callbacks may still use every other subsystem.
    scenes_.reset();
    pointer_.reset();
    world_.reset();
    physics_.reset();
    overlay_.reset();
    tweens_.reset();
    scheduler_.reset();
    audio_.reset();
    assets_.reset();
    settings_.reset();
    if (Application::device_ == options_.device) Application::device_ = nullptr;
    if (currentRuntime == this) currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
    return *currentRuntime;
}
Runtime* Runtime::CurrentOrNull() {
    return currentRuntime;
}

bool Runtime::Start(const std::string& firstScene) {
    for (auto& hook : LaunchHooks::Before())
        hook();
    const std::string name = firstScene.empty() ? scenes_->NameOf(0) : firstScene;
    if (name.empty()) {
        Log::Error("no first scene: the build list (Scenes/BuildSettings.json) is empty");
        return false;
    }
    // The After hooks run only once the scene has loaded, whereas the Before hooks have run even
    // when Start returns false.
    if (!scenes_->LoadNow(name)) return false;
    for (auto& hook : LaunchHooks::After())
        hook();
    return true;
}

void Runtime::Step(double realSeconds) {
    if (observer_) observer_->OnStep(realSeconds);
    Time::BeginFrame(realSeconds, false);
    FrameHooks::RunFrameStart();
    world_->RunStarts();
    // Scaled time not used up by whole steps carries over to the next frame. With a fixed step of
    // 20000 and a delta of 50000, two steps run and 10000 stays in the accumulator.
    fixedAccumulator_ += Time::DeltaMicros();
    const int64_t fixed = Time::FixedMicros();
    for (int i = 0; fixed > 0 && fixedAccumulator_ >= fixed; ++i) {
        // A ninth step still due drops the whole backlog, so a stall does not burden the frames
        // after it. At a step of 20000, an accumulated 200000 runs eight steps and discards the
        // last 40000.
        if (i == kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= fixed;
        world_->RunFixedStep();
        physics_->Step(Time::FixedDeltaTime());
    }
    pointer_->Dispatch();
    world_->RunUpdate();
    scheduler_->RunFrame();
    tweens_->RunFrame();
    world_->RunLateUpdate();
    audio_->Update();
    overlay_->RunFrame();
    world_->ProcessDestroys();
    scenes_->ProcessPending();
}

void Runtime::RunFor(double seconds, double dt) {
    const int64_t end = Time::FromSeconds(Time::RealtimeSinceStartup() + seconds);
    while (Time::FromSeconds(Time::RealtimeSinceStartup()) < end)
        Step(dt);
}

void Runtime::RunFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

void Runtime::PointerDown(Vector2 screen) {
    if (observer_) observer_->OnPointer(PointerEventKind::Down, screen);
    pointer_->Push(PointerRouter::EventType::Down, screen);
}
void Runtime::PointerMove(Vector2 screen) {
    if (observer_) observer_->OnPointer(PointerEventKind::Move, screen);
    pointer_->Push(PointerRouter::EventType::Move, screen);
}
void Runtime::PointerUp(Vector2 screen) {
    if (observer_) observer_->OnPointer(PointerEventKind::Up, screen);
    pointer_->Push(PointerRouter::EventType::Up, screen);
}

void Runtime::SetPaused(bool paused) {
    // Repeating the current state does nothing, so callbacks and the event come once per change.
    if (Application::paused_ == paused) return;
    Application::paused_ = paused;
    world_->BroadcastAppPause(paused);
    Application::stateChanged_.Raise(paused ? AppState::Background : AppState::Foreground);
    // Flushed after the callbacks, so that settings they store on pause are written too.
    if (paused) settings_->Flush();
}

void Runtime::SetFocused(bool focused) {
    if (Application::focused_ == focused) return;
    Application::focused_ = focused;
    world_->BroadcastAppFocus(focused);
    if (!focused) settings_->Flush();
}

bool Runtime::Quit() {
    Application::quitting_ = true;
    return !settings_ || settings_->Flush();
}

}  // namespace Engine
