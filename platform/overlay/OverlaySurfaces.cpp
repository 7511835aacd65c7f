/*
 * Keeps a stack of panels and a queue of toasts for each runtime, found through a registry and
 * advanced by a hook in that runtime's overlay pass. ShowPanel fixes the rectangles that
 * PointerDown and PointerUp later test; a click needs both on the same button. Clicks and presses
 * by label meet in Press, which records the press and runs the callback. Callbacks may change the
 * panel list, so code that runs them works from copies and looks panels up again by id.
 */
#include "platform/overlay/OverlaySurfaces.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/ActionGuard.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/OverlayGui.h"
#include "platform/overlay/OverlayInputObserver.h"

namespace Platform {
namespace {

// Links a runtime to its surfaces without owning either; the overlay hook owns the surfaces.
struct SurfacesOfRuntime {
    Engine::Runtime* runtime;
    OverlaySurfaces* surfaces;
};

std::vector<SurfacesOfRuntime>& SurfaceRegistry() {
    static std::vector<SurfacesOfRuntime> registry;
    return registry;
}

// Sizes on the reference 720 x 1280 screen, scaled with the screen's width.
constexpr float kReferenceWidth = 720;
constexpr Engine::Vector2 kBannerSize{720, 112};
constexpr Engine::Vector2 kMediumRectangleSize{600, 500};
constexpr Engine::Vector2 kConsentSize{640, 880};
constexpr Engine::Vector2 kReviewPromptSize{600, 420};

// Sizes are in reference pixels, so the caller must scale them to the real screen.
Engine::Vector2 UsualSize(PanelKind kind) {
    switch (kind) {
        case PanelKind::Banner:
            return kBannerSize;
        case PanelKind::MediumRectangle:
            return kMediumRectangleSize;
        case PanelKind::Consent:
            return kConsentSize;
        case PanelKind::ReviewPrompt:
            return kReviewPromptSize;
        case PanelKind::FullScreen:
            break;
    }
    return {kReferenceWidth, 1280};
}

}  // namespace

OverlaySurfaces::OverlaySurfaces() = default;

OverlaySurfaces::~OverlaySurfaces() {
    // Runs when the owning hook is destroyed. A leftover entry would make Of return a dangling
    // reference, even for a later runtime at the same address.
    std::erase_if(SurfaceRegistry(), [this](const SurfacesOfRuntime& e) { return e.surfaces == this; });
}

OverlaySurfaces& OverlaySurfaces::Of(Engine::Runtime& runtime) {
    for (const SurfacesOfRuntime& e : SurfaceRegistry())
        if (e.runtime == &runtime) return *e.surfaces;
    auto owned = std::make_unique<OverlaySurfaces>();
    OverlaySurfaces& surfaces = *owned;
    // The plain pointer stays valid after the move below, because moving a unique_ptr does not
    // move the object it owns.
    SurfaceRegistry().push_back({&runtime, &surfaces});
    // The runtime's overlay pass keeps the surfaces: they advance with its frames and go with it.
    runtime.Overlay().AddHook([owned = std::move(owned)](Engine::OverlayGui&) {
        owned->AdvanceMicros(Engine::Time::UnscaledDeltaMicros());
    });
    return surfaces;
}

OverlaySurfaces* OverlaySurfaces::Current() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    return runtime ? &Of(*runtime) : nullptr;
}

// Toast records have no panel and carry id 0 with FullScreen as a filler, so check the record's
// kind before reading panelKind. Once 1024 records are held, each new one pushes out the oldest.
void OverlaySurfaces::Note(RecordKind kind, const Panel* panel, std::string_view text) {
    if (history_.size() >= kHistoryLength) history_.erase(history_.begin());
    history_.push_back({kind, panel ? panel->id : 0, panel ? panel->content.kind : PanelKind::FullScreen,
                        std::string(text)});
}

void OverlaySurfaces::ShowToast(std::string text, bool longDuration) {
    Engine::Log::Info("toast ({}): {}", longDuration ? "long" : "short", text);
    // Note copies the text, so it has to run before the text is moved into the queue.
    Note(RecordKind::ToastShown, nullptr, text);
    const double seconds = longDuration ? kLongToastSeconds : kShortToastSeconds;
    toasts_.push_back({std::move(text), longDuration, Engine::Time::FromSeconds(seconds)});
}

bool OverlaySurfaces::IsModal(PanelKind kind) {
    return kind == PanelKind::FullScreen || kind == PanelKind::Consent || kind == PanelKind::ReviewPrompt;
}

Engine::Rect OverlaySurfaces::PlacePanel(const PanelContent& content, float screenWidth, float screenHeight) {
    if (content.rect.width > 0 && content.rect.height > 0) return content.rect;
    if (content.kind == PanelKind::FullScreen) return {0, 0, screenWidth, screenHeight};
    const float scale = screenWidth / kReferenceWidth;
    const Engine::Vector2 size =
        content.size.x > 0 && content.size.y > 0 ? content.size : UsualSize(content.kind) * scale;
    const float x = (screenWidth - size.x) / 2;
    float y = (screenHeight - size.y) / 2;
    if (content.anchor == PanelAnchor::Top) y = screenHeight - size.y;
    if (content.anchor == PanelAnchor::Bottom) y = 0;
    return {x, y, size.x, size.y};
}

void OverlaySurfaces::PlaceButtons(const PanelContent& content, Engine::Rect panel,
                                   std::vector<Engine::Rect>& out) {
    out.clear();
    const float scale = Engine::Screen::Width() / kReferenceWidth;
    const float margin = std::min(24 * scale, panel.height * 0.12f);
    const float height = std::min(88 * scale, panel.height * 0.5f);
    const float gap = 16 * scale;
    size_t rowCount = 0;
    for (const PanelButton& b : content.buttons)
        if (b.placement == PanelButton::Placement::Row) ++rowCount;
    // A banner is a strip: its buttons sit at its right end, the others share a row along the bottom.
    const bool strip = content.kind == PanelKind::Banner;
    const float rowWidth = panel.width - 2 * margin;
    // Row buttons share the width evenly. A 600 x 500 panel at scale 1 has margin 24 and gap 16,
    // so two buttons are (552 - 16) / 2 = 268 wide and start 24 and 308 from the panel's left
    // edge.
    const float width = strip ? 200 * scale
                              : (rowWidth - gap * static_cast<float>(rowCount > 0 ? rowCount - 1 : 0)) /
                                    static_cast<float>(rowCount > 0 ? rowCount : 1);
    size_t index = 0;
    // Every button adds exactly one rectangle in content order, hidden ones included, so one index
    // serves both lists.
    for (const PanelButton& b : content.buttons) {
        if (b.placement == PanelButton::Placement::Corner) {
            // A pill wider than tall, so its label has room inside the rounded ends.
            const float side = std::min(72 * scale, panel.height * 0.8f);
            const float inset = std::min(16 * scale, panel.height * 0.1f);
            const float wide = std::min(side * 1.9f, panel.width * 0.4f);
            out.push_back(
                {panel.x + panel.width - inset - wide, panel.y + panel.height - inset - side, wide, side});
            continue;
        }
        const float offset = static_cast<float>(index++) * (width + gap);
        if (strip) {
            const float right = panel.x + panel.width - margin;
            const float count = static_cast<float>(rowCount);
            // The group ends at the right margin. On a 720 x 112 banner at scale 1 the margin is
            // 13.44, and two buttons span 416, starting at 290.56 and 506.56.
            out.push_back({right - (count * width + (count - 1) * gap) + offset,
                           panel.y + (panel.height - height) / 2, width, height});
        } else {
            out.push_back({panel.x + margin + offset, panel.y + margin, width, height});
        }
    }
}

// Rectangles come from the screen size at this moment. Adding to the vector may move the other
// panels, so pointers from Find must not be kept across this call.
int OverlaySurfaces::ShowPanel(PanelContent content) {
    Panel panel;
    panel.id = nextId_++;
    panel.rect = PlacePanel(content, static_cast<float>(Engine::Screen::Width()),
                            static_cast<float>(Engine::Screen::Height()));
    // Reads the buttons from content, so it must come before content is moved into the panel.
    PlaceButtons(content, panel.rect, panel.buttonRects);
    panel.countdownMicros =
        content.countdownSeconds > 0 ? Engine::Time::FromSeconds(content.countdownSeconds) : 0;
    panel.content = std::move(content);
    Engine::Log::Info("overlay panel {} shown: {}", panel.id, panel.content.title);
    Note(RecordKind::PanelShown, &panel, panel.content.title);
    panels_.push_back(std::move(panel));
    return panels_.back().id;
}

void OverlaySurfaces::ClosePanel(int id) {
    auto it = std::find_if(panels_.begin(), panels_.end(), [id](const Panel& p) { return p.id == id; });
    // An unknown or already closed id is ignored, so closing twice does nothing.
    if (it == panels_.end()) return;
    Note(RecordKind::PanelClosed, &*it, it->content.title);
    panels_.erase(it);
    // Only the pending click is dropped; pointerTaken_ stays set, so the release still belongs to
    // the overlay.
    if (pressedPanel_ == id) buttonPressed_ = false;
}

const OverlaySurfaces::Panel* OverlaySurfaces::Find(int id) const {
    for (const Panel& p : panels_)
        if (p.id == id) return &p;
    return nullptr;
}

OverlaySurfaces::Panel* OverlaySurfaces::FindMutable(int id) {
    for (Panel& p : panels_)
        if (p.id == id) return &p;
    return nullptr;
}

bool OverlaySurfaces::ButtonShown(const Panel& panel, size_t button) {
    return button < panel.content.buttons.size() &&
           (!panel.content.buttons[button].afterCountdown || panel.countdownMicros <= 0);
}

void OverlaySurfaces::Press(Panel& panel, size_t button) {
    Note(RecordKind::ButtonPressed, &panel, panel.content.buttons[button].label);
    // The callback may close this panel or show others; it runs from a copy.
    const std::function<void()> onPress = panel.content.buttons[button].onPress;
    // The panel reference may be dangling once this returns, so nothing may use it afterwards.
    if (onPress) Engine::ActionGuard::Run(nullptr, "overlay button", [&] { onPress(); });
}

// Searches from the newest panel down, passing over buttons still hidden by a countdown. Unlike
// the pointer, it does not stop at a modal panel. The observer hears the label even when no button
// matches.
bool OverlaySurfaces::PressButton(std::string_view label) {
    if (observer_) observer_->OnOverlayButton(label);
    for (size_t i = panels_.size(); i-- > 0;) {
        Panel& panel = panels_[i];
        for (size_t b = 0; b < panel.content.buttons.size(); ++b)
            if (panel.content.buttons[b].label == label && ButtonShown(panel, b)) {
                Press(panel, b);
                // Leaves at once, since the callback may have changed the list being walked.
                return true;
            }
    }
    return false;
}

bool OverlaySurfaces::Covers(Engine::Vector2 screen) const {
    for (const Panel& p : panels_)
        if (IsModal(p.content.kind) || p.rect.Contains(screen)) return true;
    return false;
}

bool OverlaySurfaces::PointerDown(Engine::Vector2 screen) {
    if (observer_) observer_->OnOverlayPointer(true, screen);
    buttonPressed_ = false;
    pointerTaken_ = Covers(screen);
    if (!pointerTaken_) return false;
    for (size_t i = panels_.size(); i-- > 0;) {
        const Panel& panel = panels_[i];
        if (!IsModal(panel.content.kind) && !panel.rect.Contains(screen)) continue;
        for (size_t b = 0; b < panel.buttonRects.size(); ++b)
            if (ButtonShown(panel, b) && panel.buttonRects[b].Contains(screen)) {
                buttonPressed_ = true;
                pressedPanel_ = panel.id;
                pressedButton_ = b;
                break;
            }
        // The topmost panel that takes the point decides alone, so a press on its empty area
        // cannot reach a button beneath it.
        break;
    }
    return true;
}

void OverlaySurfaces::PointerUp(Engine::Vector2 screen) {
    if (observer_) observer_->OnOverlayPointer(false, screen);
    if (!pointerTaken_) return;
    pointerTaken_ = false;
    if (!buttonPressed_) return;
    // State is cleared before the callback runs, so the callback finds no click pending.
    buttonPressed_ = false;
    // The panel may have closed since the press, hence the lookup by id.
    Panel* panel = FindMutable(pressedPanel_);
    if (panel && ButtonShown(*panel, pressedButton_) && panel->buttonRects[pressedButton_].Contains(screen))
        Press(*panel, pressedButton_);
}

void OverlaySurfaces::Advance(double seconds) {
    AdvanceMicros(seconds > 0 ? Engine::Time::FromSeconds(seconds) : 0);
}

// Only the front toast loses time, and any excess is not carried over: a 2.5 s step ends a 2 s
// toast, and the next one keeps its full duration.
void OverlaySurfaces::AdvanceMicros(int64_t micros) {
    if (micros <= 0) return;
    if (!toasts_.empty()) {
        toasts_.front().remainingMicros -= micros;
        if (toasts_.front().remainingMicros <= 0) toasts_.erase(toasts_.begin());
    }
    due_.clear();
    for (Panel& p : panels_) {
        // A countdown at 0 is absent or finished; skipping it makes the end fire once only.
        if (p.countdownMicros <= 0) continue;
        p.countdownMicros -= micros;
        if (p.countdownMicros <= 0) {
            p.countdownMicros = 0;
            due_.push_back(p.id);
        }
    }
    // Countdown callbacks may change the panels; each is looked up again by id.
    for (int id : due_) {
        Panel* p = FindMutable(id);
        // An earlier callback in this loop may have closed this panel; its own callback is then
        // skipped.
        if (!p) continue;
        Note(RecordKind::CountdownEnded, p, p->content.title);
        // Copied because closing the panel from inside the callback would destroy the function
        // while it runs.
        const std::function<void()> onEnd = p->content.onCountdownEnd;
        if (onEnd) Engine::ActionGuard::Run(nullptr, "overlay countdown", [&] { onEnd(); });
    }
}

}  // namespace Platform
