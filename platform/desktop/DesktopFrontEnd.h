#pragma once
// DesktopFrontEnd: the game in a window shaped like a phone held upright. The game's screen is 720 x
// 1280; the window starts at 60% of the display's height, can be resized, and shows the screen scaled
// to fit with bars at the sides or top. The left mouse button is the one finger: presses in the bars
// are ignored, and the overlay surfaces (toasts, advertising and consent panels) get the mouse before
// the game does.
//
// A displayed frame: the window's events, then the engine frames the speed asks for (each taking the
// displayed frame's real duration), then one picture. Front-end controls, listed by F1:
//   F1 help   F2 offline / online   F3 lose / regain focus   F4 speed x1 / x4   F5 pause / resume
//   F6 one frame while paused   F12 screenshot (a PNG in the data directory)
// Speed and pause change how many engine frames run per displayed frame, never the game's time
// scale. The renderer is RendererChoice's: accelerated on a GPU, SDL's software renderer where OpenGL
// would be a software rasterizer; the software renderer draws the screen at its own size and scales
// the whole picture to the window in one copy. At the end of a run the log has the window's figures
// (WindowFigures: first frame, CPU per frame, resident memory). Minimising the window sends the game to the
// background (paused and unfocused, no frames run); restoring it brings the game back.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SdlLibraries.h"
#include "platform/desktop/WindowFigures.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Engine {
class Runtime;
}

namespace Platform {

class ReplayRecorder;

class OverlaySurfaces;
class Renderer;

struct DesktopOptions {
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataDirectory;
    // Empty: Fonts::Choose decides.
    std::filesystem::path fontFile;
    uint64_t seed = 1;
    // The window's size in pixels; a zero height fits the window to the display, a zero width keeps
    // the screen's proportions.
    int windowWidth = 0;
    int windowHeight = 0;
    bool sound = true;
    // The play is recorded as it goes (a replay file: F9 writes it, SaveReplay too), with the profile's
    // text and the --assets overlay it started from. Off when the window shows a replay.
    bool record = true;
    std::string profileText;
    std::filesystem::path assetsOverlay;
};

class DesktopFrontEnd {
public:
    static constexpr int kScreenWidth = 720;
    static constexpr int kScreenHeight = 1280;
    static constexpr int kFastSpeed = 4;

    explicit DesktopFrontEnd(DesktopOptions options);
    ~DesktopFrontEnd();
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

    // Opens the window, its renderer and the sound device. False with a one-line reason when there is
    // no display or the window cannot be made; a missing sound device only makes the game silent.
    bool Open(std::string& problem);
    bool Start(const std::string& firstScene = "");
    // Displayed frames on the monotonic clock (vsync or at most 60 a second) until the window closes,
    // or until `seconds` of wall-clock time have passed when it is not negative (the game's clock may
    // stand still meanwhile, behind a full-screen advertisement or the pause control).
    void Run(double seconds = -1);
    // One displayed frame that took `realSeconds`.
    void Frame(double realSeconds);
    bool QuitRequested() const { return quit_; }

    // The game's screen as the window shows it (without the bars), drawn now; valid until the next call.
    SDL_Surface* Capture();
    bool SaveScreenshot(const std::filesystem::path& file, std::string& problem);
    // The play so far as a replay file.
    bool SaveReplay(const std::filesystem::path& file, std::string& problem);
    // One frame of a replay: the window's events are read (to close it) but none is played; the engine
    // frame of `realSeconds` runs and is drawn.
    void ReplayFrame(double realSeconds);
    // The window minimised (the game in the background) or restored.
    void SetBackground(bool background) { background ? EnterBackground() : LeaveBackground(); }
    // Overlay time passing while no engine frame runs (the pause control).
    void AdvanceOverlays(double realSeconds);
    // Where a screen point (origin bottom-left) lies in the window, for injected mouse events.
    void WindowPointOf(Engine::Vector2 screen, int& x, int& y) const;

    Engine::Runtime& GetRuntime() { return *runtime_; }
    DesktopDevice& Device() { return device_; }
    MixerAudio& Audio() { return audio_; }
    OverlaySurfaces& Overlays();
    SDL_Window* Window() const { return window_; }
    const char* RendererName() const;

    // The controls the keys work.
    void ToggleHelp() { helpShown_ = !helpShown_; }
    bool HelpShown() const { return helpShown_; }
    void SetOnline(bool online);
    void SetFocused(bool focused);
    bool Focused() const { return focused_; }
    void SetSpeed(int engineFramesPerDisplayedFrame);
    int Speed() const { return speed_; }
    void SetPausedByControl(bool paused);
    bool PausedByControl() const { return pausedByControl_; }
    bool InBackground() const { return background_; }
    // Engine frames the last displayed frame ran.
    int LastEngineFrames() const { return lastEngineFrames_; }
    // The vibration badge in the top-right corner is up.
    bool VibrationShown() const { return device_.Vibration().Shown(); }

private:
    // The window and the SDL renderer that RendererChoice picks for it.
    bool OpenWindowAndRenderer(int width, int height, std::string& problem);
    void HandleEvent(const SDL_Event& event);
    void HandleKey(int key);
    void EnterBackground();
    void LeaveBackground();
    // A mouse position in the screen's pixels (origin bottom-left); false when it lies in a bar.
    bool ToScreen(int x, int y, Engine::Vector2& screen) const;
    void FlushMove();
    void ReleasePointer(Engine::Vector2 screen);
    void Draw();
    void DrawFrontEndLayer();
    std::filesystem::path NextScreenshotFile() const;
    std::filesystem::path NextDataFile(const char* prefix, const char* extension) const;
    void Present();

    DesktopOptions options_;
    SdlLibraries libraries_;
    MixerAudio audio_;
    DesktopDevice device_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<ReplayRecorder> recorder_;
    SDL_Texture* captureTarget_ = nullptr;
    // The software renderer's picture at the screen's size, scaled to the window in one copy.
    SDL_Texture* frameTarget_ = nullptr;
    WindowFigures figures_;
    SDL_Surface* captureSurface_ = nullptr;

    bool quit_ = false;
    bool helpShown_ = false;
    bool focused_ = true;
    bool background_ = false;
    bool pausedByControl_ = false;
    int stepRequests_ = 0;
    int speed_ = 1;
    int lastEngineFrames_ = 0;
    // The pointer: pressed in the game or on the overlay surfaces; moves wait for the next engine frame.
    bool gamePress_ = false;
    bool overlayPress_ = false;
    bool movePending_ = false;
    Engine::Vector2 pendingMove_;
    Engine::Vector2 lastPointer_;
};

}  // namespace Platform
