/*
 * Runs the game in a desktop window. Open creates the window, the renderer and the sound, Start
 * loads the first scene, and Run repeats Frame until the window is closed or the time is up. Frame
 * turns SDL events into pointer calls and controls, steps the runtime as often as speed and pause
 * allow, then presents the picture. Pointer positions pass through ToScreen, since SDL counts from
 * the top and the game from the bottom. One press at a time is tracked, and it belongs either to
 * an overlay or to the game until it is released.
 */
#include "platform/desktop/DesktopFrontEnd.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/input/PointerRouter.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/OverlayPainter.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/RendererChoice.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "platform/replay/ReplayRecorder.h"

namespace Platform {
namespace {

// Both the pace Run holds frames to and the time its first frame is given.
constexpr double kDisplayedFrameSeconds = 1.0 / 60;
// A displayed frame that took longer (a stall, a debugger) counts as this long.
constexpr double kLongestFrameSeconds = 0.25;
// Applies only when the options give no window height.
constexpr float kWindowShareOfDisplay = 0.6f;

// Drawn from top to bottom; the panel's height follows the number of lines, so one can be added
// without touching the layout.
constexpr const char* kHelpLines[] = {
    "F1   this help",
    "F2   go offline / online",
    "F3   lose / regain focus",
    "F4   speed x1 / x4",
    "F5   pause / resume",
    "F6   one frame while paused",
    "F9   save this play as a replay file (a bug report)",
    "F12  screenshot to the data directory",
    "Minimised: the game is in the background",
};

// The OpenGL driver's name (GL_RENDERER) behind an SDL renderer that draws with OpenGL; empty for
// other renderers. Its context is current once the renderer exists.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Asking SDL for GL functions makes sense only for its OpenGL renderers, whose names contain
    // "opengl", such as "opengles2".
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos)
        return "";
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up through SDL, so the program itself need not link against OpenGL.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

// Sets the screen size before the runtime exists, so whatever the runtime creates already finds
// it. The runtime gets the addresses of device_ and audio_, which must therefore outlive it; the
// destructor ensures this by resetting the runtime itself.
DesktopFrontEnd::DesktopFrontEnd(DesktopOptions options) : options_(std::move(options)) {
    Engine::Screen::SetSize(kScreenWidth, kScreenHeight);
    Engine::RuntimeOptions ro;
    ro.assetRoots = options_.assetRoots;
    ro.dataDirectory = options_.dataDirectory;
    ro.device = &device_;
    ro.audio = &audio_;
    ro.randomSeed = options_.seed;
    runtime_ = std::make_unique<Engine::Runtime>(std::move(ro));
}

DesktopFrontEnd::~DesktopFrontEnd() {
    // The game's last callbacks may still stop sounds; the window's resources go after it.
    recorder_.reset();
    // Goes after the recorder, which was built on a reference to this runtime.
    runtime_.reset();
    if (captureSurface_) SDL_FreeSurface(captureSurface_);
    // Textures belong to the SDL renderer and are destroyed before it; destroying the renderer
    // first would free them and leave these pointers dangling.
    if (captureTarget_) SDL_DestroyTexture(captureTarget_);
    if (frameTarget_) SDL_DestroyTexture(frameTarget_);
    // Our renderer was created on top of sdl_, so it has to go first.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

OverlaySurfaces& DesktopFrontEnd::Overlays() {
    // Looked up through the runtime, so it cannot be used once the destructor has reset that.
    return OverlaySurfaces::Of(*runtime_);
}

const char* DesktopFrontEnd::RendererName() const {
    return renderer_ ? renderer_->BackendName() : "none";
}

// Creates everything the window needs, in order of dependence: SDL, window and SDL renderer, our
// renderer, sound. On failure it returns false with the reason in problem; what was already
// created stays in the members for the destructor to free.
bool DesktopFrontEnd::Open(std::string& problem) {
    // Without a display server to talk to there is nothing to open (and SDL's probing only prints noise).
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        problem =
            "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); use --headless to play without a "
            "window";
        return false;
    }
    // The window reads no text (its keys are the F keys), so X11's compose table, which Xlib parses
    // when SDL opens the input method (a sixth of the time to the first frame), is not needed. A
    // compose file the user names is kept.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (!libraries_.Open(SDL_INIT_VIDEO | SDL_INIT_EVENTS, problem)) {
        problem = "no display (" + problem + "); use --headless to play without a window";
        return false;
    }
    // Without a display SDL falls back to drivers that draw nowhere; only a caller that asked for one
    // by name (tests) gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // The name must match exactly: SDL_VIDEODRIVER=dummy lets the dummy driver through, but ending
    // up on it without that request is reported as having no display.
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        problem = "no display found; use --headless to play without a window";
        return false;
    }

    int height = options_.windowHeight;
    if (height <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        // A usable height of 1040 gives a window 624 high. When SDL cannot tell, half the game's
        // screen height is used, and either result is raised to at least 320.
        height = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0
                     ? static_cast<int>(static_cast<float>(usable.h) * kWindowShareOfDisplay)
                     : kScreenHeight / 2;
        height = std::max(height, 320);
    }
    // Multiplied before dividing, because kScreenWidth / kScreenHeight alone would lose its
    // fraction in integer arithmetic.
    const int width = options_.windowWidth > 0 ? options_.windowWidth : height * kScreenWidth / kScreenHeight;
    if (!OpenWindowAndRenderer(width, height, problem)) return false;
    // From here on SDL scales drawing and mouse positions between the game's screen and the
    // window, adding bars where the shapes differ.
    SDL_RenderSetLogicalSize(sdl_, kScreenWidth, kScreenHeight);
    SDL_RendererInfo info;
    // Only a software renderer gets the intermediate picture; a null frameTarget_ tells Present to
    // draw straight to the window.
    if (SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        frameTarget_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         kScreenWidth, kScreenHeight);
    // The whole picture is scaled to the window smoothly.
    if (frameTarget_) SDL_SetTextureScaleMode(frameTarget_, SDL_ScaleModeLinear);
    RendererOptions ro;
    ro.fontFile = options_.fontFile;
    renderer_ = Renderer::Create(sdl_, ro, problem);
    if (!renderer_) return false;
    Engine::Log::Info("desktop: window {}x{}, renderer '{}'", width, height, renderer_->BackendName());

    // Missing sound is not a reason to fail: the warning is logged and Open still succeeds.
    if (options_.sound && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        Engine::Log::Warning("no audio device ({}); the game runs silent", SDL_GetError());
    else if (options_.sound)
        audio_.Open();
    return true;
}

// Tries renderers from the preferred to the plainest: an accelerated one, or whatever SDL picks
// when the choice is left to it, and last the software renderer. Each step runs only while sdl_ is
// still null, so the first success stands.
bool DesktopFrontEnd::OpenWindowAndRenderer(int width, int height, std::string& problem) {
    const auto openWindow = [&] {
        window_ = SDL_CreateWindow("Cooking Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) problem = std::string("cannot open a window: ") + SDL_GetError();
        return window_ != nullptr;
    };
    // A software renderer draws into the window's own framebuffer; SDL would otherwise back that
    // framebuffer with an accelerated renderer, loading OpenGL after all. (Accelerated renderers do
    // not use the framebuffer.)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const RendererChoice::Start start = RendererChoice::First(std::getenv("SDL_RENDER_DRIVER"));
    if (start == RendererChoice::Start::Accelerated) {
        if (!openWindow()) return false;
        // If this fails, sdl_ stays null and the window is kept for the software renderer further
        // down.
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // OpenGL without a GPU driver is a software rasterizer: SDL's own software renderer draws
        // the same picture for much less, in a window of its own (this one holds a GL context).
        const std::string driver = sdl_ ? GlRendererOf(sdl_) : "";
        if (sdl_ && RendererChoice::IsSoftwareRasterizer(driver)) {
            Engine::Log::Info(
                "desktop: OpenGL is '{}', a software rasterizer: drawing with SDL's software renderer",
                driver);
            SDL_DestroyRenderer(sdl_);
            sdl_ = nullptr;
            SDL_DestroyWindow(window_);
            window_ = nullptr;
            // Only after the renderer and the window that used OpenGL are gone.
            SDL_GL_UnloadLibrary();
        }
    }
    // No window exists here when the start was not accelerated or when the one holding the GL
    // context was just destroyed.
    if (!window_ && !openWindow()) return false;
    if (!sdl_ && start == RendererChoice::Start::SdlDecides)
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        problem = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool DesktopFrontEnd::Start(const std::string& firstScene) {
    // The recorder is created before the first scene starts, and gets the scene, the seed and the
    // profile that this play begins from.
    if (options_.record)
        recorder_ = std::make_unique<ReplayRecorder>(*runtime_, options_.profileText, options_.assetsOverlay,
                                                     firstScene, options_.seed);
    return runtime_->Start(firstScene);
}

bool DesktopFrontEnd::SaveReplay(const std::filesystem::path& file, std::string& problem) {
    if (!recorder_) {
        problem = "this window does not record its play";
        return false;
    }
    return recorder_->Save(file, problem);
}

// ---- Input --------------------------------------------------------------------------------------

bool DesktopFrontEnd::ToScreen(int x, int y, Engine::Vector2& screen) const {
    // Mouse events arrive in the screen's pixels (SDL maps them through the logical size), from the top.
    screen = {static_cast<float>(x) + 0.5f, static_cast<float>(kScreenHeight - y) - 0.5f};
    // Tells whether the point is on the game's screen. The position is written in either case,
    // because drags and releases use it after clamping. Pixel (0, 0) at the top left becomes (0.5,
    // kScreenHeight - 0.5), the centre of that pixel.
    return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight;
}

void DesktopFrontEnd::WindowPointOf(Engine::Vector2 screen, int& x, int& y) const {
    // Undoes the flip in ToScreen. Without an SDL renderer there is no scaling to apply, and the
    // flipped point itself is returned.
    float wx = screen.x, wy = static_cast<float>(kScreenHeight) - screen.y;
    if (sdl_) {
        int ix = 0, iy = 0;
        SDL_RenderLogicalToWindow(sdl_, screen.x, static_cast<float>(kScreenHeight) - screen.y, &ix, &iy);
        wx = static_cast<float>(ix);
        wy = static_cast<float>(iy);
    }
    x = static_cast<int>(wx);
    y = static_cast<int>(wy);
}

// Hands the game the latest drag position, if one is waiting. Several motion events between two
// engine frames thus become a single PointerMove.
void DesktopFrontEnd::FlushMove() {
    if (!movePending_) return;
    movePending_ = false;
    runtime_->PointerMove(pendingMove_);
}

// Ends the current press with whoever received its start. With no press under way it does nothing,
// so a button-up that arrives after losing focus has already ended the press is harmless.
void DesktopFrontEnd::ReleasePointer(Engine::Vector2 screen) {
    if (overlayPress_) {
        overlayPress_ = false;
        Overlays().PointerUp(screen);
    } else if (gamePress_) {
        gamePress_ = false;
        // The last drag position must reach the game before the release, or the press would seem
        // to end without having moved there.
        FlushMove();
        runtime_->PointerUp(screen);
    }
}

void DesktopFrontEnd::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) EnterBackground();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                LeaveBackground();
            // A finger cannot stay down while the window is gone.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleasePointer(lastPointer_);
            return;
        case SDL_MOUSEBUTTONDOWN: {
            // A second press is ignored until the first is released, and no press starts in the
            // background.
            if (event.button.button != SDL_BUTTON_LEFT || gamePress_ || overlayPress_ || background_) return;
            Engine::Vector2 p;
            // A press on the bars around the picture is dropped, unlike a drag that leaves the
            // picture, which is clamped to its edge.
            if (!ToScreen(event.button.x, event.button.y, p)) return;
            lastPointer_ = p;
            // Overlays lie above the game, so they are asked first; a press they take is not
            // passed on to the game.
            if (Overlays().PointerDown(p)) {
                overlayPress_ = true;
                return;
            }
            gamePress_ = true;
            FlushMove();
            runtime_->PointerDown(p);
            return;
        }
        case SDL_MOUSEMOTION: {
            // A mouse moving with no button down has no counterpart on a touch screen.
            if (!gamePress_ && !overlayPress_) return;
            Engine::Vector2 p;
            ToScreen(event.motion.x, event.motion.y, p);
            lastPointer_ = {std::clamp(p.x, 0.0f, static_cast<float>(kScreenWidth)),
                            std::clamp(p.y, 0.0f, static_cast<float>(kScreenHeight))};
            // Overlays are told only of the press and the release; just the game follows the drag.
            if (gamePress_) {
                pendingMove_ = lastPointer_;
                movePending_ = true;
            }
            return;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            Engine::Vector2 p;
            ToScreen(event.button.x, event.button.y, p);
            lastPointer_ = {std::clamp(p.x, 0.0f, static_cast<float>(kScreenWidth)),
                            std::clamp(p.y, 0.0f, static_cast<float>(kScreenHeight))};
            ReleasePointer(lastPointer_);
            return;
        }
        case SDL_KEYDOWN:
            // Key repeat is ignored, since a held key would flip the toggles back and forth.
            if (!event.key.repeat) HandleKey(event.key.keysym.sym);
            return;
        default:
            return;
    }
}

void DesktopFrontEnd::HandleKey(int key) {
    switch (key) {
        case SDLK_F1:
            ToggleHelp();
            break;
        case SDLK_ESCAPE:
            helpShown_ = false;
            break;
        case SDLK_F2:
            SetOnline(!device_.IsOnline());
            break;
        case SDLK_F3:
            SetFocused(!focused_);
            break;
        case SDLK_F4:
            SetSpeed(speed_ == 1 ? kFastSpeed : 1);
            break;
        case SDLK_F5:
            SetPausedByControl(!pausedByControl_);
            break;
        case SDLK_F6:
            // Presses add up: three quick ones run three engine frames, one in each of the next
            // three displayed frames.
            if (pausedByControl_) ++stepRequests_;
            break;
        case SDLK_F9: {
            std::string problem;
            const std::filesystem::path file = NextDataFile("replay", "jsonl");
            if (SaveReplay(file, problem))
                Engine::Log::Info("replay: this play is saved as {}", file.string());
            else
                Engine::Log::Error("replay: {}", problem);
            break;
        }
        case SDLK_F12: {
            std::string problem;
            const std::filesystem::path file = NextScreenshotFile();
            if (SaveScreenshot(file, problem))
                Engine::Log::Info("screenshot: {}", file.string());
            else
                Engine::Log::Error("screenshot: {}", problem);
            break;
        }
        default:
            break;
    }
}

// ---- Controls -----------------------------------------------------------------------------------

void DesktopFrontEnd::SetOnline(bool online) {
    if (recorder_) recorder_->NoteOnline(online);
    device_.SetOnline(online);
}

void DesktopFrontEnd::SetFocused(bool focused) {
    if (recorder_) recorder_->NoteFocused(focused);
    focused_ = focused;
    Engine::Log::Info("desktop: focus {}", focused ? "regained" : "lost");
    // In the background the runtime stays unfocused; the new value is only kept, and
    // LeaveBackground applies it.
    if (!background_) runtime_->SetFocused(focused);
}

void DesktopFrontEnd::SetSpeed(int engineFramesPerDisplayedFrame) {
    // Zero and negative speeds become 1; standing still is the job of SetPausedByControl.
    speed_ = std::max(1, engineFramesPerDisplayedFrame);
    Engine::Log::Info("desktop: speed x{}", speed_);
}

void DesktopFrontEnd::SetPausedByControl(bool paused) {
    pausedByControl_ = paused;
    // Steps asked for earlier must not carry over into the next pause.
    stepRequests_ = 0;
    Engine::Log::Info("desktop: {}", paused ? "paused" : "running");
}

void DesktopFrontEnd::EnterBackground() {
    // Entering twice would send the game a second pause, so a repeated event is ignored;
    // LeaveBackground guards itself the same way.
    if (background_) return;
    if (recorder_) recorder_->NoteBackground(true);
    // The press is ended while the game is not yet paused.
    ReleasePointer(lastPointer_);
    background_ = true;
    Engine::Log::Info("desktop: window minimised, the game goes to the background");
    runtime_->SetPaused(true);
    runtime_->SetFocused(false);
}

void DesktopFrontEnd::LeaveBackground() {
    if (!background_) return;
    if (recorder_) recorder_->NoteBackground(false);
    background_ = false;
    Engine::Log::Info("desktop: window restored, the game comes back");
    runtime_->SetPaused(false);
    // Focus returns to what the focus control last set, so a game that was made unfocused with F3
    // stays so after the window is restored.
    runtime_->SetFocused(focused_);
}

// ---- Frames -------------------------------------------------------------------------------------

void DesktopFrontEnd::Frame(double realSeconds) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    device_.ReapChildren();
    // Events were handled above even so, because the event that restores the window has to arrive
    // here.
    if (background_) {
        lastEngineFrames_ = 0;
        return;
    }
    // Every engine frame is given the full displayed time: at speed 4, a frame of 0.016 s advances
    // the game by four steps of 0.016 s.
    int frames = speed_;
    if (pausedByControl_) {
        // While paused the speed does not matter; a requested step is one engine frame, even at
        // x4.
        frames = stepRequests_ > 0 ? 1 : 0;
        stepRequests_ = std::max(0, stepRequests_ - 1);
    }
    // With no engine frame to run, the move stays pending and later motion may still replace it.
    if (frames > 0) FlushMove();
    // The frame's time passes for the pulses shown so far before its engine frames ask for new ones,
    // so a pulse is drawn for its whole length.
    device_.Vibration().Advance(realSeconds);
    for (int i = 0; i < frames; ++i)
        runtime_->Step(realSeconds);
    // The overlay surfaces keep the phone's time even while the game's frames stand still.
    if (frames == 0) AdvanceOverlays(realSeconds);
    lastEngineFrames_ = frames;
    Present();
}

void DesktopFrontEnd::AdvanceOverlays(double realSeconds) {
    // The recorder is given the same seconds as the overlays, since no engine frame accounts for
    // them.
    if (recorder_) recorder_->NoteIdle(realSeconds);
    Overlays().Advance(realSeconds);
}

// One displayed frame of a replay: exactly one engine step of the given length. The window's
// events are drained so that it stays responsive, but apart from closing it they are dropped,
// because live input would make the play differ from the recorded one.
void DesktopFrontEnd::ReplayFrame(double realSeconds) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) quit_ = true;
    device_.ReapChildren();
    device_.Vibration().Advance(realSeconds);
    runtime_->Step(realSeconds);
    lastEngineFrames_ = 1;
    Present();
}

void DesktopFrontEnd::Present() {
    // Without a window there is nothing to show, and the engine frames have already run.
    if (!renderer_) return;
    if (frameTarget_) {
        // The software renderer draws at the screen's own size and the whole picture is scaled once:
        // its own scaling rounds each copy's position and size apart, which opened 1-pixel seams
        // between the pieces of a picture and between neighbouring pictures.
        SDL_SetRenderTarget(sdl_, frameTarget_);
        Draw();
        SDL_SetRenderTarget(sdl_, nullptr);
        // Black clears the whole window, including the bars beside the scaled picture.
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        SDL_RenderCopy(sdl_, frameTarget_, nullptr, nullptr);
    } else {
        Draw();
    }
    SDL_RenderPresent(sdl_);
    renderer_->EndFrame();
    figures_.FramePresented();
}

// Runs until the window is closed or the given seconds have passed; a negative number sets no time
// limit. At least one frame runs unless quitting was already requested, so Run(0) shows a single
// one. Ends by reporting the frame figures and telling the runtime to quit.
void DesktopFrontEnd::Run(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const auto budget = std::chrono::duration<double>(kDisplayedFrameSeconds);
    // Pretends a frame was shown one frame ago, so the first step gets about 1/60 s rather than
    // almost nothing.
    Clock::time_point last = Clock::now() - std::chrono::duration_cast<Clock::duration>(budget);
    while (!quit_) {
        // In the background nothing runs; wait for the window to come back.
        if (background_) SDL_WaitEventTimeout(nullptr, 100);
        const Clock::time_point start = Clock::now();
        const double dt =
            std::clamp(std::chrono::duration<double>(start - last).count(), 0.0, kLongestFrameSeconds);
        // Moves on in the background too, so the time spent minimised does not pile up and reach
        // the game at once.
        last = start;
        Frame(background_ ? 0 : dt);
        if (seconds >= 0 && Clock::now() >= end) break;
        // Vsync paces the loop where the renderer has it; otherwise (and where it does not block)
        // frames are held to 60 a second.
        const auto spent = Clock::now() - start;
        // A frame that took 5 ms sleeps for about 11.7 ms; one that used up its time, through
        // vsync or work, goes on at once.
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    figures_.Report();
    runtime_->Quit();
}

// Paints from back to front: the game, the overlays above it, then the front end's own chips and
// help. Present and Capture share it, so a screenshot shows the same layers as the window.
void DesktopFrontEnd::Draw() {
    renderer_->DrawWorld(runtime_->GetWorld(), &runtime_->Overlay(), runtime_->Pointer().PressedButton());
    OverlayPainter::Draw(Overlays(), *renderer_);
    DrawFrontEndLayer();
}

void DesktopFrontEnd::DrawFrontEndLayer() {
    Renderer& r = *renderer_;
    // What the controls changed, as small chips at the bottom-left corner.
    const char* chips[4];
    int chipCount = 0;
    if (!device_.IsOnline()) chips[chipCount++] = "OFFLINE";
    if (!focused_) chips[chipCount++] = "UNFOCUSED";
    if (speed_ != 1) chips[chipCount++] = "x4";
    if (pausedByControl_) chips[chipCount++] = "PAUSED";
    Renderer::TextStyle chip;
    chip.pixels = 18;
    chip.bold = true;
    float x = 8;
    for (int i = 0; i < chipCount; ++i) {
        const Engine::Rect box{x, 8, 120, 30};
        r.FillRoundedRect(box, 8, {0.75f, 0.12f, 0.12f, 0.8f});
        r.DrawText(chips[i], chip, box);
        // A chip's 120 plus a gap of 8, so chips start at 8, 136, 264 and 392.
        x += 128;
    }
    OverlayPainter::DrawVibration(device_.Vibration(), r);
    if (helpShown_) {
        const float lineHeight = 44;
        // Nine lines of 44 plus 20 of margin above and below make 436.
        const float height = lineHeight * static_cast<float>(std::size(kHelpLines)) + 40;
        const Engine::Rect panel{30, kScreenHeight - 140 - height, kScreenWidth - 60.0f, height};
        r.FillRoundedRect(panel, 18, {0, 0, 0, 0.8f});
        Renderer::TextStyle style;
        style.pixels = 26;
        style.align = Engine::TextAlign::Left;
        // Heights count upwards, so the first line starts near the panel's top, at panel.y + 372,
        // and each next one is 44 lower; the ninth ends up at panel.y + 20.
        float y = panel.y + panel.height - 20 - lineHeight;
        for (const char* line : kHelpLines) {
            r.DrawText(line, style, {panel.x + 28, y, panel.width - 56, lineHeight});
            y -= lineHeight;
        }
    }
}

// ---- Pictures -----------------------------------------------------------------------------------

SDL_Surface* DesktopFrontEnd::Capture() {
    // Draws the picture again into a texture of the game's own size, so the result does not depend
    // on the window's size. The surface returned is reused by the next capture and stays owned by
    // the front end: callers must not free it.
    if (!renderer_) return nullptr;
    if (!captureTarget_)
        captureTarget_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           kScreenWidth, kScreenHeight);
    if (!captureSurface_)
        captureSurface_ =
            SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!captureTarget_ || !captureSurface_ || SDL_SetRenderTarget(sdl_, captureTarget_) != 0) return nullptr;
    Draw();
    const int read = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, captureSurface_->pixels,
                                          captureSurface_->pitch);
    // Drawing goes back to the window before the result is checked, so a failed read does not
    // leave later frames in the capture texture.
    SDL_SetRenderTarget(sdl_, nullptr);
    return read == 0 ? captureSurface_ : nullptr;
}

bool DesktopFrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& problem) {
    SDL_Surface* picture = Capture();
    if (!picture) {
        problem = std::string("cannot read the picture: ") + SDL_GetError();
        return false;
    }
    std::error_code ec;
    // An error in creating the directory is not reported here; SavePng's result decides.
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    return OffscreenRenderer::SavePng(*picture, file, problem);
}

std::filesystem::path DesktopFrontEnd::NextScreenshotFile() const {
    return NextDataFile("screenshot", "png");
}

std::filesystem::path DesktopFrontEnd::NextDataFile(const char* prefix, const char* extension) const {
    const std::filesystem::path dir =
        options_.dataDirectory.empty() ? std::filesystem::temp_directory_path() : options_.dataDirectory;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    std::filesystem::path file = dir / fmt::format("{}-{}.{}", prefix, stamp, extension);
    std::error_code ec;
    // The stamp has a resolution of one second, so a second file within it gets "-2" after the
    // stamp, then "-3". If the check itself fails, exists returns false and the loop ends with the
    // current name.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = dir / fmt::format("{}-{}-{}.{}", prefix, stamp, n, extension);
    return file;
}

}  // namespace Platform
