/*
 * Builds a runtime around its own recording device and audio, and moves it on by explicit calls to
 * Step. Frames, Seconds and RealSeconds differ in when they stop, not in how a frame runs. Pointer
 * calls remember the position in pointer_ and hand it to the runtime; Tap and Drag combine them
 * with frames.
 */
#include "platform/headless/HeadlessFrontEnd.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace Platform {

HeadlessFrontEnd::HeadlessFrontEnd(HeadlessOptions options) : options_(std::move(options)) {
    Engine::Screen::SetSize(options_.screenWidth, options_.screenHeight);
    Engine::RuntimeOptions ro;
    ro.assetRoots = options_.assetRoots;
    ro.dataDirectory = options_.dataDirectory;
    // The runtime gets plain pointers to members of this object, so both must outlive it.
    ro.device = &device_;
    ro.audio = &audio_;
    ro.randomSeed = options_.seed;
    runtime_ = std::make_unique<Engine::Runtime>(std::move(ro));
}

HeadlessFrontEnd::~HeadlessFrontEnd() {
    // Ends the runtime while device_ and audio_ still exist, whatever the order of the members.
    runtime_.reset();
}

bool HeadlessFrontEnd::Start(const std::string& firstScene) {
    return runtime_->Start(firstScene);
}

void HeadlessFrontEnd::Frames(int count) {
    for (int i = 0; i < count; ++i)
        runtime_->Step(options_.frameSeconds);
}

void HeadlessFrontEnd::Seconds(double seconds) {
    const int64_t end = Engine::Time::ScaledMicros() + Engine::Time::FromSeconds(seconds);
    // Frames advance scaled time only when the game is not frozen; cap the count so a frozen game
    // still returns.
    const auto maxFrames = static_cast<int64_t>(seconds / options_.frameSeconds) + 2;
    // For 1 second at 1/60 s a frame the cap is 62 steps. With slowed game time the cap can end
    // the loop before the requested time has passed.
    for (int64_t i = 0; i < maxFrames && Engine::Time::ScaledMicros() < end; ++i)
        runtime_->Step(options_.frameSeconds);
}

void HeadlessFrontEnd::RealSeconds(double seconds) {
    // A step of zero or less could never bring the clock to the end, so the loop would not finish.
    if (options_.frameSeconds <= 0) return;
    const int64_t end = Engine::Time::UnscaledMicros() + Engine::Time::FromSeconds(seconds);
    while (Engine::Time::UnscaledMicros() < end)
        runtime_->Step(options_.frameSeconds);
}

void HeadlessFrontEnd::Press(Engine::Vector2 screen) {
    pointer_ = screen;
    runtime_->PointerDown(screen);
}

void HeadlessFrontEnd::Move(Engine::Vector2 screen) {
    pointer_ = screen;
    runtime_->PointerMove(screen);
}

void HeadlessFrontEnd::Release() {
    runtime_->PointerUp(pointer_);
}

void HeadlessFrontEnd::Tap(Engine::Vector2 screen) {
    Press(screen);
    // This frame keeps press and release apart, so the game handles them in different frames.
    Frames(1);
    Release();
    Frames(1);
}

void HeadlessFrontEnd::Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
    Press(from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        // With 10 frames the fractions run 0.1, 0.2 up to exactly 1, so the release happens at the
        // end point. With 0 frames the loop is skipped and the release stays at the start.
        Move(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frames(1);
    }
    Release();
    Frames(1);
}

Engine::Vector2 HeadlessFrontEnd::ToScreen(Engine::Vector3 world) const {
    const Engine::Camera* cam = Engine::Camera::Main();
    return cam ? cam->WorldToScreenPoint(world).XY() : Engine::Vector2{};
}

Engine::Vector2 HeadlessFrontEnd::ScreenOf(const Engine::SceneObject& object) const {
    // A UI element is where its canvas puts its rectangle's centre; anything else goes through the camera.
    if (const Engine::Canvas* canvas = Engine::Canvas::Of(object)) {
        // Without a UiRect this stays at its default, and the element's local origin is used.
        Engine::Vector2 centre;
        if (const auto* rect = object.GetComponent<Engine::UiRect>())
            centre = (rect->Min() + rect->Max()) / 2;
        return Engine::UiLayout::ScreenMatrix(object, *canvas).TransformPoint(Engine::Vector3(centre)).XY();
    }
    return ToScreen(object.GetTransform().Position());
}

Engine::SceneObject* HeadlessFrontEnd::Find(const std::string& path) const {
    return runtime_->GetWorld().Find(path);
}

}  // namespace Platform
