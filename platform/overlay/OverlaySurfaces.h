#pragma once
// OverlaySurfaces: what a phone shows above the game that the game itself does not draw: toasts, and
// the panels of outside services (full-screen and rewarded advertisements, banners, medium
// rectangles, a consent form, a store review prompt). Code that stands in for those services fills
// this one interface; the desktop front end draws it and routes the mouse to it before the game sees
// a press, and headless runs keep it as a record that tests and autoplay read and press by label.
//
// Every running game has its own surfaces (Of(runtime)), made on first use and gone with the runtime.
// Their clock is the game's unscaled frame time: toasts expire and countdowns run as frames pass,
// whatever the time scale. Nothing here pauses the game; the services decide that.
//
// Coordinates are screen pixels with the origin at the bottom-left, like the engine's pointer.
// Panels stack in the order they were shown, the newest on top. A toast shows for 2 s (short) or
// 3.5 s (long); toasts asked for while one shows wait their turn.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Runtime;
}

namespace Platform {

class OverlayInputObserver;

// FullScreen, Consent and ReviewPrompt are modal: they take every press on the screen. Banner and
// MediumRectangle take only presses inside themselves.
enum class PanelKind : uint8_t { FullScreen, Banner, MediumRectangle, Consent, ReviewPrompt };

// Where a panel without an explicit rectangle sits on the screen.
enum class PanelAnchor : uint8_t { Center, Top, Bottom };

struct PanelButton {
    enum class Placement : uint8_t { Row, Corner };

    std::string label;
    std::function<void()> onPress;
    // Row: along the bottom of the panel. Corner: a small button at the top-right corner (the close
    // button of a full-screen advertisement).
    Placement placement = Placement::Row;
    // Shown and pressable only once the panel's countdown has ended (the close button of a rewarded
    // advertisement).
    bool afterCountdown = false;
};

struct PanelContent {
    PanelKind kind = PanelKind::FullScreen;
    // The panel's rectangle; a zero size places it by anchor and size instead.
    Engine::Rect rect;
    PanelAnchor anchor = PanelAnchor::Center;
    // With the anchor; zero takes the kind's usual size (a full-screen panel always fills the screen).
    Engine::Vector2 size;
    std::string title;
    std::string body;
    std::vector<PanelButton> buttons;
    // Seconds counted down from when the panel shows (0: no countdown); onCountdownEnd runs once at 0.
    double countdownSeconds = 0;
    // What the countdown leads to, shown before the seconds left ("Reward in" 5 s, "Close in" 5 s).
    std::string countdownLabel = "Reward in";
    std::function<void()> onCountdownEnd;
};

class OverlaySurfaces {
public:
    struct Toast {
        std::string text;
        bool isLong = false;
        int64_t remainingMicros = 0;
    };
    struct Panel {
        int id = 0;
        PanelContent content;
        // Where it is, and where each of its buttons is (same order as content.buttons).
        Engine::Rect rect;
        std::vector<Engine::Rect> buttonRects;
        int64_t countdownMicros = 0;
        // Whole seconds left on the countdown, rounded up (0 once it has ended or when there is none).
        int CountdownSecondsLeft() const { return static_cast<int>((countdownMicros + 999999) / 1000000); }
    };
    enum class RecordKind : uint8_t { ToastShown, PanelShown, ButtonPressed, CountdownEnded, PanelClosed };
    struct Record {
        RecordKind kind;
        int panel;  // 0 for toasts
        PanelKind panelKind;
        // The toast's text, the panel's title, or the pressed button's label.
        std::string text;
    };

    static constexpr double kShortToastSeconds = 2.0;
    static constexpr double kLongToastSeconds = 3.5;

    OverlaySurfaces();
    ~OverlaySurfaces();
    OverlaySurfaces(const OverlaySurfaces&) = delete;
    OverlaySurfaces& operator=(const OverlaySurfaces&) = delete;

    // The surfaces of a running game, made on first use.
    static OverlaySurfaces& Of(Engine::Runtime& runtime);
    // Those of the current runtime; null when no game runs.
    static OverlaySurfaces* Current();

    void ShowToast(std::string text, bool longDuration);
    // Returns the panel's id (never 0).
    int ShowPanel(PanelContent content);
    void ClosePanel(int id);
    bool IsOpen(int id) const { return Find(id) != nullptr; }
    const Panel* Find(int id) const;

    // Panels from the bottom of the stack to the top.
    std::span<const Panel> Panels() const { return panels_; }
    // The toast on screen, or null.
    const Toast* CurrentToast() const { return toasts_.empty() ? nullptr : &toasts_.front(); }
    // Everything shown, pressed and closed, in order (the latest kHistoryLength records).
    static constexpr size_t kHistoryLength = 1024;
    std::span<const Record> History() const { return history_; }

    // Presses the button with this label on the topmost panel that shows one; false when none does.
    bool PressButton(std::string_view label);

    // The pointer, before the game gets it. PointerDown returns true when the surfaces take the press
    // (the game must not see it, nor its release); the release then clicks the pressed button when
    // it is still over it.
    bool PointerDown(Engine::Vector2 screen);
    void PointerUp(Engine::Vector2 screen);
    bool HasPointer() const { return pointerTaken_; }
    // Sees the pointer events and the presses by label these surfaces are given (null: none does).
    void SetInputObserver(OverlayInputObserver* observer) { observer_ = observer; }
    // True when a press at this point would be taken.
    bool Covers(Engine::Vector2 screen) const;

    // Advances toasts and countdowns.
    void Advance(double seconds);
    void AdvanceMicros(int64_t micros);

    // The rectangle a panel of this description gets on a screen of this size, and its buttons'.
    static Engine::Rect PlacePanel(const PanelContent& content, float screenWidth, float screenHeight);
    static void PlaceButtons(const PanelContent& content, Engine::Rect panel, std::vector<Engine::Rect>& out);
    static bool IsModal(PanelKind kind);
    // A button shows (and takes presses) once its panel's countdown allows it.
    static bool ButtonShown(const Panel& panel, size_t button);

private:
    Panel* FindMutable(int id);
    void Press(Panel& panel, size_t button);
    void Note(RecordKind kind, const Panel* panel, std::string_view text);

    std::vector<Panel> panels_;
    std::vector<Toast> toasts_;
    std::vector<Record> history_;
    std::vector<int> due_;
    int nextId_ = 1;
    bool pointerTaken_ = false;
    int pressedPanel_ = 0;
    size_t pressedButton_ = 0;
    bool buttonPressed_ = false;
    OverlayInputObserver* observer_ = nullptr;
};

}  // namespace Platform
